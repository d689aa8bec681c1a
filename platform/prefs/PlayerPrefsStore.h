#pragma once
// The device's plain key-value preferences: int, float and text values under text keys.
//
// Writes change the store at once for every reader but reach the disk only through Save(), which
// commits everything written since the last successful Save() as one unit: after a crash the disk
// holds each Save() entirely or not at all. A value read with the wrong type gives the default.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

using PrefsValue = std::variant<int32_t, float, std::string>;

class PlayerPrefsStore {
public:
    virtual ~PlayerPrefsStore() = default;

    virtual std::optional<PrefsValue> Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, PrefsValue value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // True when everything written so far is on disk (or there is no disk to reach). On false the
    // failure has been logged and the unsaved writes stay pending for the next Save().
    virtual bool Save() = 0;

    bool HasKey(std::string_view key) const { return Find(key).has_value(); }

    void SetInt(std::string_view key, int32_t value) { Put(key, value); }
    void SetFloat(std::string_view key, float value) { Put(key, value); }
    void SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const { return Get(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0) const { return Get(key, defaultValue); }
    std::string GetString(std::string_view key, std::string defaultValue = {}) const {
        return Get(key, std::move(defaultValue));
    }

private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const {
        const std::optional<PrefsValue> found = Find(key);
        if (!found) return defaultValue;
        if (const T* value = std::get_if<T>(&*found)) return *value;
        return defaultValue;
    }
};

}  // namespace platform
