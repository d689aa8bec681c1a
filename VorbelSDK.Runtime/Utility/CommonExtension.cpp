#include "VorbelSDK.Runtime/Utility/CommonExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "VorbelSDK.Runtime/Utility/Unicode.h"
#include "platform/core/ThreadServices.h"

namespace VorbelGames::Utility {
namespace {
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsWordChar(char c) {
    return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9') || c == '\'' ||
           static_cast<unsigned char>(c) >= 0x80;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
float HexByte(std::string_view code, size_t at) {
    int hi = HexDigit(code[at]), lo = HexDigit(code[at + 1]);
    if (hi < 0 || lo < 0)
        throw std::invalid_argument("HexadecimalToColor: \"" + std::string(code) + "\" is not hexadecimal");
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}
}  // namespace

bool CommonExtension::IsZero(float value) {
    return std::fabs(value) < std::numeric_limits<float>::denorm_min();
}
bool CommonExtension::IsEqual(float a, float b) {
    return std::fabs(a - b) < std::numeric_limits<float>::denorm_min();
}

std::string CommonExtension::CamelToSnakeCase(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (IsUpper(c)) out += '_';
        out += c;
    }
    if (!out.empty() && out[0] == '_') out.erase(0, 1);
    for (auto& c : out) c = Lower(c);
    return out;
}

std::string CommonExtension::LowerToUpperCase(std::string_view text) {
    std::string out(text);
    size_t i = 0;
    while (i < out.size()) {
        if (!IsWordChar(out[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        bool allUpper = true;
        while (end < out.size() && IsWordChar(out[end])) {
            if (IsLower(out[end])) allUpper = false;
            ++end;
        }
        if (!allUpper) {
            bool first = true;
            for (size_t k = i; k < end; ++k) {
                if (first && (IsUpper(out[k]) || IsLower(out[k]))) {
                    out[k] = Upper(out[k]);
                    first = false;
                } else {
                    out[k] = Lower(out[k]);
                }
            }
        }
        i = end;
    }
    return out;
}

std::string CommonExtension::AddCharacter(std::string_view text, char32_t character, int count) {
    std::string out(text);
    const std::string one = Unicode::Encode(character);
    for (int i = 0; i < count; ++i) out += one;
    return out;
}

uint8_t CommonExtension::ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

std::string CommonExtension::ToRGBHex(const platform::Color& c) {
    return TextFormat::Format("#{0:X2}{1:X2}{2:X2}", static_cast<int>(ToByte(c.r)),
                              static_cast<int>(ToByte(c.g)), static_cast<int>(ToByte(c.b)));
}

platform::Color CommonExtension::HexadecimalToColor(std::string_view code) {
    std::string_view digits = code;
    if (!digits.empty() && digits[0] == '#') digits.remove_prefix(1);
    if (digits.size() != 6 && digits.size() != 8)
        throw std::invalid_argument("HexadecimalToColor: \"" + std::string(code) +
                                    "\" has neither 6 nor 8 digits");
    return {HexByte(digits, 0), HexByte(digits, 2), HexByte(digits, 4),
            digits.size() == 8 ? HexByte(digits, 6) : 1.0f};
}

std::string CommonExtension::DateTimeToString(const DateTime& date) {
    return TextFormat::Format("{0}/{1}/{2}", date.year, date.month, date.day);
}

std::string CommonExtension::DateTimeToString(const std::optional<DateTime>& date,
                                              std::string_view defaultText) {
    return date ? DateTimeToString(*date) : std::string(defaultText);
}

std::string CommonExtension::IntToTimeSpan(int minutes, std::string_view separator) {
    return TextFormat::Format("{0:00}{1}{2:00}", minutes / 60, separator, minutes % 60);
}

std::string CommonExtension::FloatToTimeSpan(float minutes, std::string_view separator) {
    const double total = minutes;
    const auto hours = static_cast<long long>(total / 60);
    const auto rest = static_cast<long long>(total - static_cast<double>(hours) * 60);
    return TextFormat::Format("{0:00}{1}{2:00}", hours, separator, rest);
}

namespace {
constexpr uint64_t CHOICE_SEED = 0x6a09e667f3bcc908ULL;
}  // namespace

platform::Pcg32& CommonExtension::ChoiceGenerator() {
    thread_local platform::Pcg32 generator(CHOICE_SEED, platform::Random::SEQUENCE);
    return generator;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{
    platform::ResetStage::Services, "sdk.CommonExtension",
    [] { CommonExtension::ChoiceGenerator() = platform::Pcg32(CHOICE_SEED, platform::Random::SEQUENCE); }};
}  // namespace

}  // namespace VorbelGames::Utility
