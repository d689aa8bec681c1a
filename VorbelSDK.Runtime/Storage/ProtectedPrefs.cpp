/*
 * Builds the typed store in layers. Scalars become text and pass through SetSecurityValue and
 * GetSecurityValue, which name and seal a record with the thread's codec; colours and vectors are
 * several scalars under suffixed keys; quaternions and rectangles are vectors under prefixed keys;
 * arrays call the element's own setter or getter. An object holds nothing but its name prefix, so
 * two objects with the same prefix on one thread see the same records. Each getter rebuilds the
 * names its setter used, so the two must change together.
 */
#include "VorbelSDK.Runtime/Storage/ProtectedPrefs.h"

#include <fmt/format.h>

#include <charconv>

#include "VorbelSDK.Runtime/Storage/ProtectedRecordCodec.h"
#include "platform/prefs/EulerRotation.h"
#include "platform/prefs/PlayerPrefs.h"

namespace VorbelGames::Utility {
namespace {

using namespace platform;

// Names one part of a compound value: "pos" with "-x" gives "pos-x".
std::string Suffixed(std::string_view key, std::string_view suffix) {
    std::string out(key);
    out += suffix;
    return out;
}

std::string Prefixed(std::string_view prefix, std::string_view key) {
    std::string out(prefix);
    out += key;
    return out;
}

// Accepts a number only when it fills the whole text, whatever the locale. For int32_t "12" gives
// 12, while "12a" stops before the end, the empty text holds no digits and "99999999999" is out of
// range, so these three give nullopt and the caller's default applies.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// `lower` must already be in lower case, since only `text` is folded, and only its ASCII letters.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

std::string ProtectedPrefs::MakeHash(std::string_view text) {
    return ProtectedRecordCodec::MakeHash(text);
}

Bytes ProtectedPrefs::Encrypt(const Bytes& plain) {
    return ProtectedRecordCodec::ForCurrentThread()->Encrypt(plain);
}

std::optional<Bytes> ProtectedPrefs::Decrypt(const Bytes& cipher) {
    return ProtectedRecordCodec::ForCurrentThread()->Decrypt(cipher);
}

std::string ProtectedPrefs::Encrypt(std::string_view text) {
    return ProtectedRecordCodec::ForCurrentThread()->Encrypt(text);
}

std::optional<std::string> ProtectedPrefs::Decrypt(std::string_view base64) {
    return ProtectedRecordCodec::ForCurrentThread()->Decrypt(base64);
}

std::string ProtectedPrefs::StoredName(std::string_view key) const {
    return ProtectedRecordCodec::ForCurrentThread()->NameOf(_namePrefix, key);
}

void ProtectedPrefs::SetSecurityValue(std::string_view key, std::string_view value) const {
    // One codec serves both the name and the sealing of the record.
    const auto codec = ProtectedRecordCodec::ForCurrentThread();
    PlayerPrefsStore& store = PlayerPrefs::Store();
    store.SetString(codec->NameOf(_namePrefix, key), codec->Seal(value));
    store.Save();  // a failed save is logged by the store, which retries it on the main loop
}

std::string ProtectedPrefs::GetSecurityValue(std::string_view key) const {
    const auto codec = ProtectedRecordCodec::ForCurrentThread();
    // Unseal yields the empty text for a record that is missing or fails its check, and the typed
    // getters build their defaults on that.
    return codec->Unseal(PlayerPrefs::Store().GetString(codec->NameOf(_namePrefix, key)));
}

void ProtectedPrefs::DeleteKey(std::string_view key) const {
    // Removes the single record of exactly this key and, unlike SetSecurityValue, does not call
    // Save. A compound value has no record under its plain key: a vector stored as "pos" lives
    // under "pos-x", "pos-y" and so on.
    PlayerPrefs::Store().DeleteKey(StoredName(key));
}

void ProtectedPrefs::DeleteAll() {
    PlayerPrefs::Store().DeleteAll();
}

bool ProtectedPrefs::Save() {
    return PlayerPrefs::Store().Save();
}

// Scalars -------------------------------------------------------------------------------------

void ProtectedPrefs::SetInt(std::string_view key, int32_t value) const {
    SetSecurityValue(key, fmt::format("{}", value));
}

int32_t ProtectedPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
    // A missing record arrives as empty text, which does not parse, so it ends in the default just
    // as a malformed one does.
    return ParseNumber<int32_t>(GetSecurityValue(key)).value_or(defaultValue);
}

// Floats use the shortest text that reads back to the same value, independent of the locale.
void ProtectedPrefs::SetFloat(std::string_view key, float value) const {
    SetSecurityValue(key, fmt::format("{}", value));
}

float ProtectedPrefs::GetFloat(std::string_view key, float defaultValue) const {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) const {
    SetSecurityValue(key, value);
}

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value = GetSecurityValue(key);
    // A stored empty text looks the same as a missing record here, so it also reads as
    // `defaultValue`.
    return value.empty() ? std::string(defaultValue) : value;
}

void ProtectedPrefs::SetBool(std::string_view key, bool value) const {
    SetSecurityValue(key, value ? "True" : "False");
}

bool ProtectedPrefs::GetBool(std::string_view key, bool defaultValue) const {
    const std::string text = GetSecurityValue(key);
    // The setter writes "True" or "False"; reading ignores case, and other text, the empty one
    // included, gives the default.
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return defaultValue;
}

// Writes four separate records, each with its own save.
void ProtectedPrefs::SetColour(std::string_view key, const Color& value) const {
    SetFloat(Suffixed(key, "-r"), value.r);
    SetFloat(Suffixed(key, "-g"), value.g);
    SetFloat(Suffixed(key, "-b"), value.b);
    SetFloat(Suffixed(key, "-a"), value.a);
}

// Each part falls back by itself: if only the "-g" record is unreadable, the result mixes the
// stored red, blue and alpha with the default's green.
Color ProtectedPrefs::GetColour(std::string_view key, const Color& d) const {
    return {GetFloat(Suffixed(key, "-r"), d.r), GetFloat(Suffixed(key, "-g"), d.g),
            GetFloat(Suffixed(key, "-b"), d.b), GetFloat(Suffixed(key, "-a"), d.a)};
}

// Uses the same part names as SetColour, so one key can hold only one of the two kinds. A float
// part such as "0.5" does not parse as a whole number and would read here as the default.
void ProtectedPrefs::SetColour32(std::string_view key, const Color32& value) const {
    SetInt(Suffixed(key, "-r"), value.r);
    SetInt(Suffixed(key, "-g"), value.g);
    SetInt(Suffixed(key, "-b"), value.b);
    SetInt(Suffixed(key, "-a"), value.a);
}

Color32 ProtectedPrefs::GetColour32(std::string_view key, const Color32& d) const {
    auto part = [&](std::string_view suffix, uint8_t fallback) {
        // Keeps the low byte of a stored number outside 0 to 255: 300 becomes 44 and -1 becomes
        // 255.
        return static_cast<uint8_t>(GetInt(Suffixed(key, suffix), fallback) & 0xFF);
    };
    return {part("-r", d.r), part("-g", d.g), part("-b", d.b), part("-a", d.a)};
}

// The vector types share the suffixes "-x" and "-y", so a Vector2 and a Vector3 under one key
// overwrite each other's first two parts.
void ProtectedPrefs::SetVector2(std::string_view key, const Vector2& value) const {
    SetFloat(Suffixed(key, "-x"), value.x);
    SetFloat(Suffixed(key, "-y"), value.y);
}

Vector2 ProtectedPrefs::GetVector2(std::string_view key, const Vector2& d) const {
    return {GetFloat(Suffixed(key, "-x"), d.x), GetFloat(Suffixed(key, "-y"), d.y)};
}

void ProtectedPrefs::SetVector3(std::string_view key, const Vector3& value) const {
    SetFloat(Suffixed(key, "-x"), value.x);
    SetFloat(Suffixed(key, "-y"), value.y);
    SetFloat(Suffixed(key, "-z"), value.z);
}

Vector3 ProtectedPrefs::GetVector3(std::string_view key, const Vector3& d) const {
    return {GetFloat(Suffixed(key, "-x"), d.x), GetFloat(Suffixed(key, "-y"), d.y),
            GetFloat(Suffixed(key, "-z"), d.z)};
}

void ProtectedPrefs::SetVector4(std::string_view key, const Vector4& value) const {
    SetFloat(Suffixed(key, "-x"), value.x);
    SetFloat(Suffixed(key, "-y"), value.y);
    SetFloat(Suffixed(key, "-z"), value.z);
    SetFloat(Suffixed(key, "-w"), value.w);
}

Vector4 ProtectedPrefs::GetVector4(std::string_view key, const Vector4& d) const {
    return {GetFloat(Suffixed(key, "-x"), d.x), GetFloat(Suffixed(key, "-y"), d.y),
            GetFloat(Suffixed(key, "-z"), d.z), GetFloat(Suffixed(key, "-w"), d.w)};
}

// Stored as three Euler angles, not four components, so the value read back describes the rotation
// and need not repeat the original components. The "Quaternion:" prefix keeps the parts apart from
// a Vector3 under the same key: "aim" gives "Quaternion:aim-x".
void ProtectedPrefs::SetQuaternion(std::string_view key, const Quaternion& value) const {
    SetVector3(Prefixed("Quaternion:", key), EulerRotation::Angles(value));
}

Quaternion ProtectedPrefs::GetQuaternion(std::string_view key, const Quaternion& d) const {
    // The default also passes through angles and back, so that each missing angle can fall back on
    // its own.
    return EulerRotation::Euler(GetVector3(Prefixed("Quaternion:", key), EulerRotation::Angles(d)));
}

void ProtectedPrefs::SetRect(std::string_view key, const Rect& value) const {
    // Width and height travel as z and w, so for key "box" the width is stored under "Rect:box-z".
    // GetRect relies on the same order.
    SetVector4(Prefixed("Rect:", key), {value.x, value.y, value.width, value.height});
}

Rect ProtectedPrefs::GetRect(std::string_view key, const Rect& d) const {
    const Vector4 v = GetVector4(Prefixed("Rect:", key), {d.x, d.y, d.width, d.height});
    return {v.x, v.y, v.z, v.w};
}

// Arrays --------------------------------------------------------------------------------------

std::string ProtectedPrefs::ArrayLengthKey(std::string_view typeWord, std::string_view key) {
    return fmt::format("PlayerPrefsArray:{}:L:{}", typeWord, key);
}

// No separator between key and index: "A1" element 0 and "A" element 10 share a name.
std::string ProtectedPrefs::ArrayElementKey(std::string_view typeWord, std::string_view key, size_t index) {
    return fmt::format("PlayerPrefsArray:{}:{}{}", typeWord, key, index);
}

// Writes the length first, then each element through `set`, the member setter for one T. As every
// record is saved separately, three Vector3 values cost ten saves: one for the length and nine for
// the parts.
template <typename T, typename Setter>
void ProtectedPrefs::SetArray(std::string_view typeWord, std::string_view key, const std::vector<T>& values,
                              Setter set) const {
    SetInt(ArrayLengthKey(typeWord, key), static_cast<int32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) (this->*set)(ArrayElementKey(typeWord, key, i), values[i]);
}

// A missing or unreadable length counts as 0 and gives an empty vector, as does a negative one,
// because the loop never runs. An unreadable element becomes `defaultValue` instead of being
// dropped, so the later elements keep their positions.
template <typename T, typename Getter>
std::vector<T> ProtectedPrefs::GetArray(std::string_view typeWord, std::string_view key, Getter get,
                                        const T& defaultValue) const {
    const int32_t length = GetInt(ArrayLengthKey(typeWord, key), 0);
    std::vector<T> values;
    for (int32_t i = 0; i < length; ++i)
        values.push_back((this->*get)(ArrayElementKey(typeWord, key, static_cast<size_t>(i)), defaultValue));
    return values;
}

// Defines the setter and getter of one array type. Word forms the method names and, through #Word,
// the type word inside the stored names, so changing it would make arrays already stored under the
// old word unreachable.
#define VB_PROTECTED_ARRAY(Word, Type, SetName, GetName, Default)                                        \
    void ProtectedPrefs::Set##Word##Array(std::string_view key, const std::vector<Type>& values) const { \
        SetArray<Type>(#Word, key, values, &ProtectedPrefs::SetName);                                    \
    }                                                                                                    \
    std::vector<Type> ProtectedPrefs::Get##Word##Array(std::string_view key) const {                     \
        return GetArray<Type>(#Word, key, &ProtectedPrefs::GetName, Default);                            \
    }

// This line yields SetIntArray and GetIntArray; for key "hp" they use "PlayerPrefsArray:Int:L:hp"
// for the length and "PlayerPrefsArray:Int:hp0" for the first element.
VB_PROTECTED_ARRAY(Int, int32_t, SetInt, GetInt, int32_t{})
VB_PROTECTED_ARRAY(Float, float, SetFloat, GetFloat, float{})
VB_PROTECTED_ARRAY(Bool, bool, SetBool, GetBool, bool{})
VB_PROTECTED_ARRAY(Colour, Color, SetColour, GetColour, Color::clear())
VB_PROTECTED_ARRAY(Colour32, Color32, SetColour32, GetColour32, Color32{})
VB_PROTECTED_ARRAY(Vector2, Vector2, SetVector2, GetVector2, Vector2{})
VB_PROTECTED_ARRAY(Vector3, Vector3, SetVector3, GetVector3, Vector3{})
VB_PROTECTED_ARRAY(Vector4, Vector4, SetVector4, GetVector4, Vector4{})
VB_PROTECTED_ARRAY(Quaternion, Quaternion, SetQuaternion, GetQuaternion, Quaternion::identity())
VB_PROTECTED_ARRAY(Rect, Rect, SetRect, GetRect, Rect{})

#undef VB_PROTECTED_ARRAY

void ProtectedPrefs::SetStringArray(std::string_view key, const std::vector<std::string>& values) const {
    // Follows the layout of SetArray with the type word "String".
    SetInt(ArrayLengthKey("String", key), static_cast<int32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) SetString(ArrayElementKey("String", key, i), values[i]);
}

std::vector<std::string> ProtectedPrefs::GetStringArray(std::string_view key) const {
    const int32_t length = GetInt(ArrayLengthKey("String", key), 0);
    std::vector<std::string> values;
    // An element that is missing, damaged or stored empty reads as empty text, so the vector still
    // has `length` entries.
    for (int32_t i = 0; i < length; ++i)
        values.push_back(GetString(ArrayElementKey("String", key, static_cast<size_t>(i))));
    return values;
}

}  // namespace VorbelGames::Utility
