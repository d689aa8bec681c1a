#pragma once
// A device store that lives only in memory: the headless front end gives every match a fresh one.
#include "platform/prefs/PlayerPrefsStore.h"
#include "platform/prefs/PrefsTable.h"

namespace platform {

class MemoryPlayerPrefsStore final : public PlayerPrefsStore {
public:
    std::optional<PrefsValue> Find(std::string_view key) const override { return _table.Find(key); }
    void Put(std::string_view key, PrefsValue value) override { _table.Put(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { _table.Erase(key); }
    void DeleteAll() override { _table.Clear(); }
    // Nothing to write; counts the calls so tests can see that a caller saved.
    bool Save() override {
        _table.MarkSaved();
        ++_saveCount;
        return true;
    }

    int SaveCount() const { return _saveCount; }

private:
    PrefsTable _table;
    int _saveCount = 0;
};

}  // namespace platform
