/*
 * Holds the current entries together with what differs from the saved state: a set of changed keys
 * and a cleared flag. Lookups see changes at once, while the record tells a save what to write.
 */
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
    // Noted even when the table lacks the key, as the saved state may still hold it.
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

void PrefsTable::Rebase(Entries saved) {
    // With {a=1, b=2} saved, a set to 5 and b erased, the result is {a=5}.
    Entries next = _cleared ? Entries{} : std::move(saved);
    for (const std::string& key : _changed) {
        if (const auto it = _entries.find(key); it != _entries.end())
            next.insert_or_assign(key, it->second);
        else
            next.erase(key);
    }
    _entries = std::move(next);
}

void PrefsTable::MarkAllChanged() {
    for (const auto& entry : _entries) _changed.insert(entry.first);
    // Makes the save also delete rows the table lacks.
    _cleared = true;
}

void PrefsTable::MarkSaved() {
    _changed.clear();
    _cleared = false;
}

}  // namespace platform
