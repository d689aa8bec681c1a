/*
 * Holds the non-template half of the bag: linear lookups over a vector of pairs, and the throwing
 * and logging helpers that the header's templates call. Keys stay unique because Add, Set and
 * AddRange search before they append.
 */
#include "vorbel.navigation.runtime/Parameters.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "vorbel.navigation.runtime/NavigationException.h"

namespace VorbelGames::Navigation {

using Logging::Log;

void Parameters::AddRange(const Parameters& other) {
    // Adding a non-empty bag to itself throws on its first entry, before an append could upset
    // this loop.
    for (const auto& [key, value] : other._entries) {
        if (Find(key)) ThrowDuplicate(key);
        _entries.emplace_back(key, value);
    }
}

bool Parameters::Remove(const std::string& key) {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&key](const Entry& e) { return e.first == key; });
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

// The pointer leads into the vector's storage, so adding or removing entries can leave it
// dangling. Null means the key is absent; a stored but empty std::any still gives a non-null
// pointer.
const std::any* Parameters::Find(const std::string& key) const {
    for (const auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

std::any* Parameters::FindMutable(const std::string& key) {
    for (auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

void Parameters::ThrowDuplicate(const std::string& key) {
    throw ArgumentException("An item with the same key has already been added. Key: " + key, "");
}

void Parameters::ThrowCast(const std::string& key, const std::type_info& stored,
                           const std::type_info& wanted) {
    throw InvalidCastException("Parameters: the value '" + key + "' holds " + stored.name() + ", not " +
                               wanted.name());
}

void Parameters::WarnMissing(const std::string& key) {
    Log::Warning("Parameters", "Did not find expected value '" + key + "' in dictionary!");
}

void Parameters::WarnMissingWithDefault(const std::string& key, const std::string& defaultText) {
    Log::Warning("Parameters", "Did not find expected value '" + key + "' in dictionary. Set default value(" +
                                   defaultText + ")!");
}

}  // namespace VorbelGames::Navigation
