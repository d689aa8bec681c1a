/*
 * Follows a locale from its text form to a language name. Parse splits one setting into language
 * and region, FromEnvironment chooses which variable to parse and supplies a default, and
 * LanguageName maps the result to an English name. The tests are tables whose failures print the
 * setting concerned.
 */
#include "platform/device/SystemLocale.h"

#include <gtest/gtest.h>

#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using platform::LocaleInfo;
using platform::SystemLocale;

TEST(SystemLocale, ParsesLocaleSettings) {
    struct Case {
        const char* setting;
        std::optional<LocaleInfo> expected;
    };
    // Encoding and modifier are dropped, so de_DE.ISO-8859-1@euro leaves de and DE, and the
    // hyphens in the encoding do not count as separators. In zh-Hant-TW the script is passed over
    // to reach the region. A region is two letters or three digits; a bad one is left empty, while
    // a bad language, such as one of one or seven letters, rejects the whole setting.
    const Case cases[] = {
        {"ko_KR.UTF-8", LocaleInfo{"ko", "KR"}},
        {"en_US", LocaleInfo{"en", "US"}},
        {"de_DE.ISO-8859-1@euro", LocaleInfo{"de", "DE"}},
        {"sr_RS@latin", LocaleInfo{"sr", "RS"}},
        {"pt", LocaleInfo{"pt", ""}},
        {"ja.UTF-8", LocaleInfo{"ja", ""}},
        {"en-GB", LocaleInfo{"en", "GB"}},
        {"zh-Hant-TW", LocaleInfo{"zh", "TW"}},
        {"es_419.UTF-8", LocaleInfo{"es", "419"}},
        {"fil_PH", LocaleInfo{"fil", "PH"}},
        {"en_XYZ", LocaleInfo{"en", ""}},  // not a region: the language still counts
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"e_US", std::nullopt},
        {"english_US", std::nullopt},
        {"12_KR", std::nullopt},
        {"/usr/share/locale", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLocale::Parse(c.setting), c.expected) << c.setting;
    }
}

TEST(SystemLocale, EnvironmentOrderIsLcAllThenLcMessagesThenLang) {
    using devicetest::FixedEnvironment;
    struct Case {
        std::map<std::string, std::string> env;
        LocaleInfo expected;
    };
    // The first variable that is not empty decides, even if it names no language: LC_ALL=C gives
    // the default en and US and does not fall through to the Korean LANG. An empty LC_ALL does
    // fall through.
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, {"ko", "KR"}},
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr", "FR"}},
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, {"ja", "JP"}},
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", ""}}, {"ko", "KR"}},   // empty counts as unset
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_ALL", "C"}}, {"en", "US"}},  // the first set one decides
        {{{"LANG", "C.UTF-8"}}, {"en", "US"}},
        {{}, {"en", "US"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemLocale::FromEnvironment(FixedEnvironment(c.env)), c.expected)
            << (c.env.count("LANG") ? c.env.at("LANG") : "(no LANG)");
    }
}

TEST(SystemLocale, LanguageNames) {
    EXPECT_EQ(SystemLocale::LanguageName({"ko", "KR"}), "Korean");
    EXPECT_EQ(SystemLocale::LanguageName({"en", ""}), "English");
    // The language code is matched regardless of letter case.
    EXPECT_EQ(SystemLocale::LanguageName({"EN", "US"}), "English");
    // Only the region tells the two Chinese names apart, so it must survive parsing.
    EXPECT_EQ(SystemLocale::LanguageName({"zh", "CN"}), "ChineseSimplified");
    EXPECT_EQ(SystemLocale::LanguageName({"zh", "TW"}), "ChineseTraditional");
    EXPECT_EQ(SystemLocale::LanguageName({"nb", "NO"}), "Norwegian");
    // Parse accepts fil, yet it has no name here; callers must expect "Unknown" for a well-formed
    // locale.
    EXPECT_EQ(SystemLocale::LanguageName({"fil", "PH"}), "Unknown");
}

}  // namespace
