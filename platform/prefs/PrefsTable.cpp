#include "platform/prefs/PrefsTable.h"

namespace platform {

std::optional<PrefsValue> PrefsTable::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

void PrefsTable::Put(std::string_view key, PrefsValue value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void PrefsTable::Erase(std::string_view key) {
    const auto it = _entries.find(key);
    if (it != _entries.end()) _entries.erase(it);
    _changed.emplace(key);
}

void PrefsTable::Clear() {
    _entries.clear();
    _changed.clear();
    _cleared = true;
}

void PrefsTable::Load(Entries entries) {
    _entries = std::move(entries);
    _changed.clear();
    _cleared = false;
}

void PrefsTable::MarkSaved() {
    _changed.clear();
    _cleared = false;
}

}  // namespace platform
