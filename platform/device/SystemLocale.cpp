/*
 * Turns locale settings into a language and a country, and gives the language's English name.
 * FromEnvironment picks one setting through the lookup it is given and hands it to Parse, which
 * takes the text apart from the left with NextPart. Parse keeps the letter case of the setting, so
 * LanguageName lowers both codes before comparing them. Nothing is remembered between calls.
 */
#include "platform/device/SystemLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

bool AllOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

bool IsLanguage(std::string_view part) {
    return (part.size() == 2 || part.size() == 3) && AllOf(part, ::isalpha);
}
bool IsScript(std::string_view part) {
    return part.size() == 4 && AllOf(part, ::isalpha);
}
// Two letters as in "KR", or three digits as in "419".
bool IsRegion(std::string_view part) {
    return (part.size() == 2 && AllOf(part, ::isalpha)) || (part.size() == 3 && AllOf(part, ::isdigit));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The part before the first of `stops`.
std::string_view Before(std::string_view text, std::string_view stops) {
    // Without a stop, find_first_of gives npos and min turns it into the full length. With ".@" as
    // stops, "ko_KR.UTF-8" gives "ko_KR".
    return text.substr(0, std::min(text.find_first_of(stops), text.size()));
}

// Cuts the first part off and moves rest past the separator: "zh-Hant-TW" returns "zh" and leaves
// "Hant-TW". After the last part rest is empty, and further calls return an empty part, which none
// of the part tests accept.
std::string_view NextPart(std::string_view& rest) {
    const size_t cut = std::min(rest.find_first_of("_-"), rest.size());
    std::string_view part = rest.substr(0, cut);
    rest = cut < rest.size() ? rest.substr(cut + 1) : std::string_view();
    return part;
}

// Codes are lower case to match the lowered input, and Chinese is absent because LanguageName
// handles it first. The length has to change with the rows: too large a number would leave empty
// pairs, which would match an empty language code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> LANGUAGE_NAMES{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
}};

}  // namespace

EnvironmentLookup ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // The copy supplies the terminating null that getenv needs and a string_view does not
        // promise.
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::optional<LocaleInfo> SystemLocale::Parse(std::string_view setting) {
    // Codeset and modifier go first, so that "C.UTF-8" is recognised as "C" too.
    std::string_view rest = Before(setting, ".@");
    if (rest == "C" || rest == "POSIX") return std::nullopt;
    const std::string_view language = NextPart(rest);
    if (!IsLanguage(language)) return std::nullopt;
    LocaleInfo locale{std::string(language), {}};
    std::string_view part = NextPart(rest);
    // The script is skipped, not stored: for "zh-Hant-TW" the next part, "TW", becomes the
    // country. A part that is no region leaves the country empty, and the language is still
    // returned.
    if (IsScript(part)) part = NextPart(rest);
    if (IsRegion(part)) locale.country = std::string(part);
    return locale;
}

LocaleInfo SystemLocale::FromEnvironment(const EnvironmentLookup& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = environment(name);
        // An empty value counts as unset: an empty LC_ALL and LC_MESSAGES with LANG "ko_KR.UTF-8"
        // give "ko" and "KR".
        if (!value || value->empty()) continue;
        // The first setting present decides, even when it names no language ("C").
        if (std::optional<LocaleInfo> locale = Parse(*value)) return *locale;
        break;
    }
    return {std::string(DEFAULT_LANGUAGE), std::string(DEFAULT_COUNTRY)};
}

std::string SystemLocale::LanguageName(const LocaleInfo& locale) {
    const std::string language = Lower(locale.language);
    if (language == "zh") {
        const std::string country = Lower(locale.country);
        // The country alone decides here; any other country, or none, gives the simplified name.
        const bool traditional = country == "tw" || country == "hk" || country == "mo";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : LANGUAGE_NAMES) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

}  // namespace platform
