#pragma once
// The in-memory state of a preferences store with the changes not yet saved, shared by the memory
// and the SQLite stores.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefsStore.h"

namespace platform {

class PrefsTable {
public:
    using Entries = std::map<std::string, PrefsValue, std::less<>>;

    std::optional<PrefsValue> Find(std::string_view key) const;
    void Put(std::string_view key, PrefsValue value);
    void Erase(std::string_view key);
    void Clear();

    // Fills the table from saved state, with nothing pending.
    void Load(Entries entries);
    // Takes `saved` as the state on disk again while keeping every change made since the last save
    // on top of it (a store that could not reach its file for a while).
    void Rebase(Entries saved);
    // Counts every entry as changed, so that the next save writes them all (a fresh file).
    void MarkAllChanged();

    // What a save must write: whether everything saved before goes, and the keys changed since
    // (a changed key is written when the table holds it and deleted otherwise).
    bool ClearedSinceSave() const { return _cleared; }
    const std::set<std::string, std::less<>>& ChangedSinceSave() const { return _changed; }
    bool HasPending() const { return _cleared || !_changed.empty(); }
    void MarkSaved();

    const Entries& All() const { return _entries; }

private:
    Entries _entries;
    std::set<std::string, std::less<>> _changed;
    bool _cleared = false;
};

}  // namespace platform
