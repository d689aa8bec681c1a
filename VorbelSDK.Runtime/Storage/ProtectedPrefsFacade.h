#pragma once
// The class-wide (static) face of a protected store: `Owner` names the store and gives its name
// prefix through `Owner::NamePrefix()`. Each thread has its own instance, reaching that thread's
// device preferences.
#include "VorbelSDK.Runtime/Storage/ProtectedPrefs.h"
#include "VorbelSDK.Runtime/Storage/ProtectedRecordCodec.h"

namespace VorbelGames::Utility {

template <typename Owner>
class ProtectedPrefsFacade {
public:
    static const ProtectedPrefs& Instance() {
        // Not a thread service: a constant name prefix; the store it reaches is the device store's.
        thread_local const ProtectedPrefs instance{std::string(Owner::NamePrefix())};
        return instance;
    }

    static std::string MakeHash(std::string_view text) { return ProtectedPrefs::MakeHash(text); }
    static platform::Bytes Encrypt(const platform::Bytes& plain) { return ProtectedPrefs::Encrypt(plain); }
    static std::optional<platform::Bytes> Decrypt(const platform::Bytes& cipher) {
        return ProtectedPrefs::Decrypt(cipher);
    }
    static std::string Encrypt(std::string_view text) { return ProtectedPrefs::Encrypt(text); }
    static std::optional<std::string> Decrypt(std::string_view base64) {
        return ProtectedPrefs::Decrypt(base64);
    }

    static std::string StoredName(std::string_view key) { return Instance().StoredName(key); }
    static void SetSecurityValue(std::string_view key, std::string_view value) {
        Instance().SetSecurityValue(key, value);
    }
    static std::string GetSecurityValue(std::string_view key) { return Instance().GetSecurityValue(key); }
    static void DeleteKey(std::string_view key) { Instance().DeleteKey(key); }
    static void DeleteAll() { ProtectedPrefs::DeleteAll(); }
    static bool Save() { return ProtectedPrefs::Save(); }

    static void SetInt(std::string_view key, int32_t value) { Instance().SetInt(key, value); }
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return Instance().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Instance().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Instance().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Instance().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Instance().GetString(key, defaultValue);
    }
    static void SetBool(std::string_view key, bool value) { Instance().SetBool(key, value); }
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return Instance().GetBool(key, defaultValue);
    }
    static void SetColour(std::string_view key, const platform::Color& v) { Instance().SetColour(key, v); }
    static platform::Color GetColour(std::string_view key,
                                     const platform::Color& d = platform::Color::clear()) {
        return Instance().GetColour(key, d);
    }
    static void SetColour32(std::string_view key, const platform::Color32& v) {
        Instance().SetColour32(key, v);
    }
    static platform::Color32 GetColour32(std::string_view key, const platform::Color32& d = {}) {
        return Instance().GetColour32(key, d);
    }
    static void SetVector2(std::string_view key, const platform::Vector2& v) {
        Instance().SetVector2(key, v);
    }
    static platform::Vector2 GetVector2(std::string_view key, const platform::Vector2& d = {}) {
        return Instance().GetVector2(key, d);
    }
    static void SetVector3(std::string_view key, const platform::Vector3& v) {
        Instance().SetVector3(key, v);
    }
    static platform::Vector3 GetVector3(std::string_view key, const platform::Vector3& d = {}) {
        return Instance().GetVector3(key, d);
    }
    static void SetVector4(std::string_view key, const platform::Vector4& v) {
        Instance().SetVector4(key, v);
    }
    static platform::Vector4 GetVector4(std::string_view key, const platform::Vector4& d = {}) {
        return Instance().GetVector4(key, d);
    }
    static void SetQuaternion(std::string_view key, const platform::Quaternion& v) {
        Instance().SetQuaternion(key, v);
    }
    static platform::Quaternion GetQuaternion(
        std::string_view key, const platform::Quaternion& d = platform::Quaternion::identity()) {
        return Instance().GetQuaternion(key, d);
    }
    static void SetRect(std::string_view key, const platform::Rect& v) { Instance().SetRect(key, v); }
    static platform::Rect GetRect(std::string_view key, const platform::Rect& d = {}) {
        return Instance().GetRect(key, d);
    }

    static void SetIntArray(std::string_view key, const std::vector<int32_t>& v) {
        Instance().SetIntArray(key, v);
    }
    static std::vector<int32_t> GetIntArray(std::string_view key) { return Instance().GetIntArray(key); }
    static void SetFloatArray(std::string_view key, const std::vector<float>& v) {
        Instance().SetFloatArray(key, v);
    }
    static std::vector<float> GetFloatArray(std::string_view key) { return Instance().GetFloatArray(key); }
    static void SetStringArray(std::string_view key, const std::vector<std::string>& v) {
        Instance().SetStringArray(key, v);
    }
    static std::vector<std::string> GetStringArray(std::string_view key) {
        return Instance().GetStringArray(key);
    }
    static void SetBoolArray(std::string_view key, const std::vector<bool>& v) {
        Instance().SetBoolArray(key, v);
    }
    static std::vector<bool> GetBoolArray(std::string_view key) { return Instance().GetBoolArray(key); }
    static void SetColourArray(std::string_view key, const std::vector<platform::Color>& v) {
        Instance().SetColourArray(key, v);
    }
    static std::vector<platform::Color> GetColourArray(std::string_view key) {
        return Instance().GetColourArray(key);
    }
    static void SetColour32Array(std::string_view key, const std::vector<platform::Color32>& v) {
        Instance().SetColour32Array(key, v);
    }
    static std::vector<platform::Color32> GetColour32Array(std::string_view key) {
        return Instance().GetColour32Array(key);
    }
    static void SetVector2Array(std::string_view key, const std::vector<platform::Vector2>& v) {
        Instance().SetVector2Array(key, v);
    }
    static std::vector<platform::Vector2> GetVector2Array(std::string_view key) {
        return Instance().GetVector2Array(key);
    }
    static void SetVector3Array(std::string_view key, const std::vector<platform::Vector3>& v) {
        Instance().SetVector3Array(key, v);
    }
    static std::vector<platform::Vector3> GetVector3Array(std::string_view key) {
        return Instance().GetVector3Array(key);
    }
    static void SetVector4Array(std::string_view key, const std::vector<platform::Vector4>& v) {
        Instance().SetVector4Array(key, v);
    }
    static std::vector<platform::Vector4> GetVector4Array(std::string_view key) {
        return Instance().GetVector4Array(key);
    }
    static void SetQuaternionArray(std::string_view key, const std::vector<platform::Quaternion>& v) {
        Instance().SetQuaternionArray(key, v);
    }
    static std::vector<platform::Quaternion> GetQuaternionArray(std::string_view key) {
        return Instance().GetQuaternionArray(key);
    }
    static void SetRectArray(std::string_view key, const std::vector<platform::Rect>& v) {
        Instance().SetRectArray(key, v);
    }
    static std::vector<platform::Rect> GetRectArray(std::string_view key) {
        return Instance().GetRectArray(key);
    }
};

}  // namespace VorbelGames::Utility
