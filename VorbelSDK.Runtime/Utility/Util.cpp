/*
 * Implements weighted and stepped random draws, the time-scale pause, and parsing and checks of
 * short texts. The random helpers end in the shared platform generator, so each draw advances the
 * same sequence that other users of it see. The text checks go through Unicode::Decode and
 * therefore look at whole characters, not bytes. Bad units and malformed versions throw
 * std::invalid_argument, while a malformed date falls back to a fixed value.
 */
#include "VorbelSDK.Runtime/Utility/Util.h"

#include <charconv>
#include <cmath>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Utility/Unicode.h"
#include "platform/core/Time.h"

namespace VorbelGames::Utility {
namespace {

// Integer division truncates toward zero, so the quotient is lowered by one when there is a
// remainder and the signs differ: -7 / 10 gives 0, and this gives -1.
int FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// With weights 1 and 3 and r = 0.5 the threshold is 2; the running totals are 1 and 4, so index 1
// is chosen. The strict comparison keeps a zero weight from being picked by the loop. When no
// total exceeds the threshold (r = 1, all weights zero, or an empty span) the result is 0, so the
// caller must know the list is not empty before indexing with it.
template <typename W>
int PickWeighted(std::span<const W> weights) {
    const float r = platform::Random::value();
    float sum = 0;
    for (W w : weights) sum += static_cast<float>(w);
    const float threshold = r * sum;
    float total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += static_cast<float>(weights[i]);
        if (total > threshold) return static_cast<int>(i);
    }
    return 0;
}

// On a non-digit, out is left holding the digits read so far, so callers must discard it when this
// returns false.
bool ParseFixedDigits(std::string_view s, size_t at, size_t count, int& out) {
    if (at + count > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        auto dot = version.find('.', start);
        auto piece =
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int v = 0;
        // from_chars stops at the first character it can't use, so the end pointer is compared
        // too: "1.2b" is refused, as are the empty pieces of "1..2" and "1.".
        auto r = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        if (piece.empty() || r.ec != std::errc() || r.ptr != piece.data() + piece.size())
            throw std::invalid_argument("CheckVersion: \"" + std::string(version) +
                                        "\" is not a dotted list of integers");
        parts.push_back(v);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

float Util::RandomRange(float min, float max, float unit) {
    if (unit == 0) throw std::invalid_argument("RandomRange: unit is 0");
    // The int casts select the integer overload, which leaves out its maximum: 0 to 1 in units of
    // 0.25 draws k from 0 to 3 and yields at most 0.75.
    int k = RandomRange(static_cast<int>(std::floor(min / unit)), static_cast<int>(std::floor(max / unit)));
    return static_cast<float>(k) * unit;
}

// Results are multiples of unit, so the lowest may lie below min: -5 to 20 in units of 10 draws
// from -1 to 1 and gives -10, 0 or 10.
int Util::RandomRange(int min, int max, int unit) {
    if (unit == 0) throw std::invalid_argument("RandomRange: unit is 0");
    return RandomRange(FloorDiv(min, unit), FloorDiv(max, unit)) * unit;
}

bool Util::RandomBool(int unit) {
    return RandomRange(0, unit) % 2 == 0;
}
// The draw runs from 0 to 99, so 0 percent is false for any draw and 100 percent is true for any
// draw.
bool Util::RandomPercentage(float percent) {
    return static_cast<float>(RandomRange(0, 100)) < percent;
}
bool Util::RandomBoolValue(int value, int unit) {
    return RandomRange(0, unit) < value;
}

int Util::RandomPercentageList(std::span<const float> weights) {
    return PickWeighted(weights);
}
int Util::RandomPercentageList(std::span<const int> weights) {
    return PickWeighted(weights);
}

// Dividing by 100 scales the weights and their sum alike, so the odds stay the same apart from
// float rounding.
int Util::RandomPerTenThousandSignList(std::span<const float> weights) {
    std::vector<float> scaled;
    for (float w : weights) scaled.push_back(w / 100);
    return RandomPercentageList(std::span<const float>(scaled));
}
int Util::RandomPerTenThousandSignList(std::span<const int> weights) {
    std::vector<float> scaled;
    for (int w : weights) scaled.push_back(static_cast<float>(w) / 100);
    return RandomPercentageList(std::span<const float>(scaled));
}

float Util::Sum(std::span<const float> values) {
    float s = 0;
    for (float v : values) s += v;
    return s;
}
int Util::Sum(std::span<const int> values) {
    int s = 0;
    for (int v : values) s += v;
    return s;
}

// Rounds down rather than toward zero: -1.5 gives -2, where a plain cast would give -1.
int Util::FloatToInt(float value) {
    return static_cast<int>(std::floor(value));
}
std::string Util::PercentValueToString(float value) {
    return std::to_string(FloatToInt(value));
}

void Util::PauseTime() {
    platform::Time::SetTimeScale(PAUSE_TIME_SCALE);
}
void Util::ResumeTime() {
    platform::Time::SetTimeScale(1);
}

DateTime Util::UniversalToLocalDateTime(std::string_view s) {
    DateTime d;
    const bool shape = s.size() == 24 && s[4] == '-' && s[7] == '-' && s[10] == 'T' && s[13] == ':' &&
                       s[16] == ':' && s[19] == '.' && s[23] == 'Z';
    // The shape test comes first because it fixes the length at 24, which the digit offsets rely
    // on. Any failure replaces the partly filled date as a whole, and the fallback goes through
    // the local-time conversion as well.
    if (!shape || !ParseFixedDigits(s, 0, 4, d.year) || !ParseFixedDigits(s, 5, 2, d.month) ||
        !ParseFixedDigits(s, 8, 2, d.day) || !ParseFixedDigits(s, 11, 2, d.hour) ||
        !ParseFixedDigits(s, 14, 2, d.minute) || !ParseFixedDigits(s, 17, 2, d.second) ||
        !ParseFixedDigits(s, 20, 3, d.millisecond) ||
        !DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond))
        d = DateTime::MinValue();
    return d.ToLocalTime();
}

std::string Util::CombineTextWithColorCode(std::string_view colorCode, std::string_view text) {
    return "<color=#" + std::string(colorCode) + ">" + std::string(text) + "</color>";
}

// Runs on to the end after a lone consonant or vowel is found, so that all characters of the text
// reach the verbose log.
bool Util::CheckHangul(std::string_view text) {
    bool ok = true;
    for (char32_t c : Unicode::Decode(text)) {
        Logging::Log::Verbose("Util", Unicode::Encode(c) + " : " + Unicode::CategoryName(c));
        if (c >= 0x3130 && c <= 0x318F) ok = false;
    }
    return ok;
}

bool Util::ExistSpecialChar(std::string_view text) {
    static const char32_t special[] = {U'\\', U'|', U'~', U'`', U'!', U'#',  U'$', U'%', U'&', U'*', U'+',
                                       U'/',  U'(', U')', U'=', U'?', U'»',  U'«', U'@', U'£', U'§', U'€',
                                       U'{',  U'}', U'.', U'-', U';', U'\'', U'<', U'>', U'_', U','};
    for (char32_t c : Unicode::Decode(text)) {
        if (c == U' ') return true;
        for (char32_t s : special)
            if (c == s) return true;
    }
    return false;
}

// Positions beyond the shorter version are ignored: "1.2" against "1.2.5" is false. Both texts are
// parsed in full first, so a malformed piece throws even where it would not be compared.
bool Util::CheckVersion(std::string_view appVersion, std::string_view marketVersion) {
    auto app = VersionParts(appVersion);
    auto market = VersionParts(marketVersion);
    const size_t n = std::min(app.size(), market.size());
    for (size_t i = 0; i < n; ++i)
        if (market[i] < app[i]) return true;
    return false;
}

}  // namespace VorbelGames::Utility
