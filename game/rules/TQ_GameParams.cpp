/*
 * Turns parameter texts into numbers of seconds. Both parsers trim the text, require all of it to
 * be a number and then check the range, so the caller gets a usable value or nothing.
 */
#include "game/rules/TQ_GameParams.h"

#include <charconv>
#include <cmath>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text without surrounding blanks and without one leading '+' (from_chars takes only '-').
std::string_view Normalise(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // "+5" becomes "5", but "+-5" keeps its plus and fails to parse instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T, typename... Format>
std::optional<T> ParseWhole(std::string_view text, Format... format) {
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
    // Stopping early counts as failure: "90s" is refused, not read as 90.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> TQ_GameParams::ParsePlayTime(std::string_view text) {
    const std::optional<int32_t> value = ParseWhole<int32_t>(Normalise(text));
    if (!value || *value <= 0 || *value > MAX_SECONDS) return std::nullopt;
    return value;
}

std::optional<float> TQ_GameParams::ParseBingoBallTime(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(Normalise(text), std::chars_format::general);
    // from_chars accepts "nan", and NaN would slip through both range comparisons, so finiteness
    // is tested separately.
    if (!value || !std::isfinite(*value) || *value <= 0.0f || *value > static_cast<float>(MAX_SECONDS))
        return std::nullopt;
    return value;
}
