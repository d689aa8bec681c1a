#pragma once
// The plain device preferences as the settings need them: ints and floats under text keys, written
// to disk on Save(). The device's preference store stands behind it in the application.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Helper {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A value of another type, or none, reads as the default.
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    // True when everything written is on disk.
    virtual bool Save() = 0;
};

// In memory, with "disk" being the values as of the last Save(): Reopen() drops what was not saved,
// as a restart of the application would.
class MemorySettingsStore final : public SettingsStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        return Get(key, defaultValue);
    }
    void SetInt(std::string_view key, int32_t value) override {
        _values.insert_or_assign(std::string(key), value);
    }
    float GetFloat(std::string_view key, float defaultValue) const override { return Get(key, defaultValue); }
    void SetFloat(std::string_view key, float value) override {
        _values.insert_or_assign(std::string(key), value);
    }
    bool Save() override {
        _saved = _values;
        return true;
    }
    void Reopen() { _values = _saved; }

private:
    using Value = std::variant<int32_t, float>;
    template <typename T>
    T Get(std::string_view key, T defaultValue) const {
        auto it = _values.find(key);
        if (it == _values.end()) return defaultValue;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }
    std::map<std::string, Value, std::less<>> _values, _saved;
};

}  // namespace Helper
