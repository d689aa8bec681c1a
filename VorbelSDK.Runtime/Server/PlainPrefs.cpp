/*
 * Holds preferences in one map per type and keeps each key in at most one of them, as a setter
 * first erases the key from the other map.
 */
#include "VorbelSDK.Runtime/Server/PlainPrefs.h"

namespace VorbelGames {

float MemoryPlainPrefs::GetFloat(std::string_view key, float fallback) const {
    auto it = _floats.find(key);
    return it == _floats.end() ? fallback : it->second;
}

void MemoryPlainPrefs::SetFloat(std::string_view key, float value) {
    _ints.erase(std::string(key));
    _floats.insert_or_assign(std::string(key), value);
}

int MemoryPlainPrefs::GetInt(std::string_view key, int fallback) const {
    auto it = _ints.find(key);
    return it == _ints.end() ? fallback : it->second;
}

void MemoryPlainPrefs::SetInt(std::string_view key, int value) {
    // After SetFloat("a", 2) and SetInt("a", 1), GetFloat("a", 0.5) returns the fallback 0.5.
    _floats.erase(std::string(key));
    _ints.insert_or_assign(std::string(key), value);
}

bool MemoryPlainPrefs::HasKey(std::string_view key) const { return _floats.contains(key) || _ints.contains(key); }

}  // namespace VorbelGames
