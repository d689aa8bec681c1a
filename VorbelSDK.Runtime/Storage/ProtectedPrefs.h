#pragma once
// A typed store of protected values over the current thread's device preferences. Each value is
// one protected record (see ProtectedRecordCodec); compound values write one record per part and
// arrays one per element plus a length, and every record write saves the device store at once.
// A missing, malformed or tampered record reads as the caller's default and is left in place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/crypto/Bytes.h"
#include "platform/prefs/Color32.h"

namespace VorbelGames::Utility {

class ProtectedPrefs {
public:
    // Every stored name starts with `namePrefix` (a user id; empty in this build).
    explicit ProtectedPrefs(std::string namePrefix = {}) : _namePrefix(std::move(namePrefix)) {}

    static std::string MakeHash(std::string_view text);
    static platform::Bytes Encrypt(const platform::Bytes& plain);
    static std::optional<platform::Bytes> Decrypt(const platform::Bytes& cipher);
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view base64);

    // The name of `key` in the device store.
    std::string StoredName(std::string_view key) const;

    // One protected text; the empty text when missing or failing its check.
    void SetSecurityValue(std::string_view key, std::string_view value) const;
    std::string GetSecurityValue(std::string_view key) const;

    void DeleteKey(std::string_view key) const;
    // Clears the whole device store, plain entries included.
    static void DeleteAll();
    static bool Save();

    void SetInt(std::string_view key, int32_t value) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string_view value) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetBool(std::string_view key, bool value) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetColour(std::string_view key, const platform::Color& value) const;
    platform::Color GetColour(std::string_view key,
                              const platform::Color& defaultValue = platform::Color::clear()) const;
    void SetColour32(std::string_view key, const platform::Color32& value) const;
    platform::Color32 GetColour32(std::string_view key, const platform::Color32& defaultValue = {}) const;
    void SetVector2(std::string_view key, const platform::Vector2& value) const;
    platform::Vector2 GetVector2(std::string_view key, const platform::Vector2& defaultValue = {}) const;
    void SetVector3(std::string_view key, const platform::Vector3& value) const;
    platform::Vector3 GetVector3(std::string_view key, const platform::Vector3& defaultValue = {}) const;
    void SetVector4(std::string_view key, const platform::Vector4& value) const;
    platform::Vector4 GetVector4(std::string_view key, const platform::Vector4& defaultValue = {}) const;
    void SetQuaternion(std::string_view key, const platform::Quaternion& value) const;
    platform::Quaternion GetQuaternion(std::string_view key, const platform::Quaternion& defaultValue =
                                                                 platform::Quaternion::identity()) const;
    void SetRect(std::string_view key, const platform::Rect& value) const;
    platform::Rect GetRect(std::string_view key, const platform::Rect& defaultValue = {}) const;

    // Arrays: the length under "PlayerPrefsArray:<type>:L:<key>", element i under
    // "PlayerPrefsArray:<type>:<key><i>". A shorter new array leaves the old tail stored.
    void SetIntArray(std::string_view key, const std::vector<int32_t>& values) const;
    std::vector<int32_t> GetIntArray(std::string_view key) const;
    void SetFloatArray(std::string_view key, const std::vector<float>& values) const;
    std::vector<float> GetFloatArray(std::string_view key) const;
    void SetStringArray(std::string_view key, const std::vector<std::string>& values) const;
    std::vector<std::string> GetStringArray(std::string_view key) const;
    void SetBoolArray(std::string_view key, const std::vector<bool>& values) const;
    std::vector<bool> GetBoolArray(std::string_view key) const;
    void SetColourArray(std::string_view key, const std::vector<platform::Color>& values) const;
    std::vector<platform::Color> GetColourArray(std::string_view key) const;
    void SetColour32Array(std::string_view key, const std::vector<platform::Color32>& values) const;
    std::vector<platform::Color32> GetColour32Array(std::string_view key) const;
    void SetVector2Array(std::string_view key, const std::vector<platform::Vector2>& values) const;
    std::vector<platform::Vector2> GetVector2Array(std::string_view key) const;
    void SetVector3Array(std::string_view key, const std::vector<platform::Vector3>& values) const;
    std::vector<platform::Vector3> GetVector3Array(std::string_view key) const;
    void SetVector4Array(std::string_view key, const std::vector<platform::Vector4>& values) const;
    std::vector<platform::Vector4> GetVector4Array(std::string_view key) const;
    void SetQuaternionArray(std::string_view key, const std::vector<platform::Quaternion>& values) const;
    std::vector<platform::Quaternion> GetQuaternionArray(std::string_view key) const;
    void SetRectArray(std::string_view key, const std::vector<platform::Rect>& values) const;
    std::vector<platform::Rect> GetRectArray(std::string_view key) const;

    static std::string ArrayLengthKey(std::string_view typeWord, std::string_view key);
    static std::string ArrayElementKey(std::string_view typeWord, std::string_view key, size_t index);

private:
    template <typename T, typename Setter>
    void SetArray(std::string_view typeWord, std::string_view key, const std::vector<T>& values,
                  Setter set) const;
    template <typename T, typename Getter>
    std::vector<T> GetArray(std::string_view typeWord, std::string_view key, Getter get,
                            const T& defaultValue) const;

    std::string _namePrefix;
};

}  // namespace VorbelGames::Utility
