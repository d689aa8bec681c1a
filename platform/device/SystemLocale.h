#pragma once
// The system's language and country, from the process locale settings (LC_ALL, LC_MESSAGES, LANG
// as POSIX orders them), e.g. "ko_KR.UTF-8" gives "ko" and "KR".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Looks an environment variable up; no value when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The real process environment.
EnvironmentLookup ProcessEnvironment();

struct LocaleInfo {
    std::string language;  // as the setting gives it, e.g. "ko"
    std::string country;   // as the setting gives it, e.g. "KR"; empty when the setting names none

    bool operator==(const LocaleInfo&) const = default;
};

class SystemLocale {
public:
    // Used when no setting names a language ("C", "POSIX", unset or malformed).
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";
    static constexpr std::string_view DEFAULT_COUNTRY = "US";

    // language[_territory][.codeset][@modifier], also with "-" and an optional four-letter script
    // ("zh-Hant-TW"). No value for "C", "POSIX" and anything that does not start with a
    // two- or three-letter language.
    static std::optional<LocaleInfo> Parse(std::string_view setting);

    // The first non-empty of LC_ALL, LC_MESSAGES, LANG, parsed; the default when that is not a
    // language or none is set.
    static LocaleInfo FromEnvironment(const EnvironmentLookup& environment);

    // The English name of a language, as the engine's system-language names go ("Korean",
    // "ChineseTraditional"); "Unknown" for codes outside that list.
    static std::string LanguageName(const LocaleInfo& locale);
};

}  // namespace platform
