/*
 * Checks the two text facades over the shared localization tables: how a category and a key become
 * a term, how placeholders are treated, and how the language is chosen. The first test builds a
 * small table of its own; the others load the game's tables and check that the English terms have
 * Korean texts. Both facades work on the same current language, so a switch made through one is
 * seen through the other. Captured log lines show whether a lookup missed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "game/services/feedback/LocalizeHelper.h"
#include "game/services/feedback/TQ_Localization.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/localization/Localization.h"

namespace Helper {
namespace {

using platform::Localization;
using TQ::eTextCategory;
using TQ::TQ_Localization;

class LocalizationHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    // Loads the real tables and then empties lines, so that later checks on the log see just what
    // the test itself caused. It has to be called before the first lookup of a game text.
    void UseGameTables() {
        const auto result = Localization::LoadFolder(BINGO_SOURCE_DIR "/assets/localization");
        ASSERT_TRUE(result.errors.empty()) << result.errors.front();
        lines.clear();
    }
    std::vector<std::string> lines;
};

TEST_F(LocalizationHelpersTest, CategoriesMakeTheTerm) {
    platform::TermTable t{"English", "en", {}};
    // Pairs each function with the prefix it must put before the key. The bare function pointers
    // work because each takes one string_view and returns a string.
    const std::pair<std::string (*)(std::string_view), std::string> prefixes[] = {
        {&LocalizeHelper::FromName, "NAME/"},
        {&LocalizeHelper::FromUI, "UI/"},
        {&LocalizeHelper::FromDescription, "DESCRIPTION/"},
        {&LocalizeHelper::FromSystemMessage, "SYSTEM_MESSAGE/"},
        {&LocalizeHelper::FromQuest, "QUEST/"},
        {&LocalizeHelper::FromDialogEvent, "DIALOGUE_EVENT/"},
        {&LocalizeHelper::FromGameTip, "GAME_TIP/"},
        {&LocalizeHelper::FromBook, "BOOK/"},
        {&LocalizeHelper::FromAnglerDialogue, "ANGLER_DIALOGUE/"},
        {&LocalizeHelper::FromEmbedded, "EMBEDDED/"},
    };
    // Each term gets a text holding its own prefix, so a function using the wrong category returns
    // a different text. FromUI("K") finds "UI/K", whose text is "UI/ {[P]}", and must return "UI/
    // filled".
    for (const auto& [fn, prefix] : prefixes) t.terms[prefix + "K"] = prefix + " {[P]}";
    t.terms["Exit"] = "bare";
    t.terms["Tutorial/Exit"] = "tutorial {[P]}";
    Localization::AddTable(t);
    Localization::SetParameter("P", "filled");

    for (const auto& [fn, prefix] : prefixes) EXPECT_EQ(fn("K"), prefix + " filled");
    auto& tq = TQ_Localization::Instance();
    EXPECT_EQ(tq.GetText("Exit", eTextCategory::Null), "bare");
    EXPECT_EQ(tq.GetText("Exit", eTextCategory::Tutorial), "tutorial {[P]}");  // no placeholders here
    EXPECT_EQ(tq.GetText("Exit", "Tutorial"), "tutorial {[P]}");
    EXPECT_EQ(tq.GetTextCommon("Exit"), "Common/Exit");  // missing: the term itself
    // The one line comes from the missing "Common/Exit"; the lookups that succeed log nothing.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LocalizationHelpersTest, EveryGameTextExistsInEnglishAndKorean) {
    UseGameTables();
    std::vector<std::string> terms = {"UI/SUI000134", "Tutorial/Next", "Tutorial/Exit", "Common/Ok",
                                      "Common/Cancel"};
    for (int step = 0; step < 6; ++step) terms.push_back("Tutorial/Tutorial_Tip" + std::to_string(step));
    for (const auto& term : terms) {
        const auto en = Localization::Find(term, "English");
        const auto ko = Localization::Find(term, "Korean");
        ASSERT_TRUE(en && ko) << term;
        // Equal texts would mean that the English line was copied without being translated.
        EXPECT_NE(*en, *ko) << term;
        // Hangul syllables take three bytes in UTF-8, the first of them from EA to ED. One such
        // byte in the text is enough.
        EXPECT_NE(ko->find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << term << " has no Hangul";
    }
    EXPECT_EQ(Localization::Find("Tutorial/Tutorial_Tip0", "English")->find('\n') != std::string::npos, true);
    // Every caption of the English table has its Korean line.
    std::ifstream file(BINGO_SOURCE_DIR "/assets/localization/en.tsv");
    std::stringstream text;
    text << file.rdbuf();
    const platform::TermTableParse english = platform::ParseTermTable(text.str(), "en", "en.tsv");
    // Guards the loop below, which would pass without checking anything if the file had failed to
    // open or parse.
    ASSERT_GT(english.table.terms.size(), 40u);
    for (const auto& [term, value] : english.table.terms) {
        const auto ko = Localization::Find(term, "Korean");
        ASSERT_TRUE(ko) << term << " has no Korean line";
        EXPECT_NE(ko->find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << term << " has no Hangul";
    }
}

TEST_F(LocalizationHelpersTest, KoreanTextsAndTheSwitchBack) {
    UseGameTables();
    auto& tq = TQ_Localization::Instance();
    tq.SetCurrentLanguage("Korean");
    EXPECT_EQ(tq.GetCurrentLanguage(), "Korean");
    EXPECT_EQ(tq.GetTextTutorial("Next"), "다음");
    EXPECT_EQ(tq.GetTextTutorial("Exit"), "닫기");
    EXPECT_EQ(LocalizeHelper::FromUI("SUI000134"), "알림");
    EXPECT_EQ(tq.GetTextCommon("Ok"), "확인");
    // The language is accepted by its code here and by its name above.
    LocalizeHelper::SetCurrentLanguage("en");
    EXPECT_EQ(tq.GetTextTutorial("Next"), "Next");
    EXPECT_EQ(LocalizeHelper::FromUI("SUI000134"), "Notice");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LocalizationHelpersTest, TheDeviceLocaleChoosesTheLanguageWithEnglishForTheRest) {
    UseGameTables();
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    // The rows fix the order of precedence: LC_ALL beats LC_MESSAGES, which beats LANG. A language
    // without a table, the "C" locale and an empty environment end in English.
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, "Korean"},
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Korean"},
        {{{"LC_MESSAGES", "ko"}, {"LANG", "en_GB.UTF-8"}}, "Korean"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, "English"},
        {{{"LANG", "fr_FR.UTF-8"}}, "English"},
        {{{"LANG", "C"}}, "English"},
        {{}, "English"},
    };
    for (const Case& c : cases) {
        platform::DeviceSetup setup;
        setup.application.identifier = "com.example.bingo";
        // A copy for the lambda to capture by value, so the installed device facts do not depend
        // on the loop's case.
        const std::map<std::string, std::string> env = c.env;
        setup.environment = [env](std::string_view name) -> std::optional<std::string> {
            auto it = env.find(std::string(name));
            if (it == env.end()) return std::nullopt;
            return it->second;
        };
        platform::Device::Install(std::make_shared<platform::DeviceFacts>(std::move(setup)));
        // Puts the language back before each case; otherwise a Korean result could carry over and
        // hide a case that fails to choose anything.
        Localization::SetCurrentLanguage("English");
        EXPECT_EQ(LocalizeHelper::UseDeviceLanguage(), c.language)
            << (c.env.empty() ? "(none)" : c.env.begin()->second);
        const std::string pause = LocalizeHelper::FromUI("Pause_Title");
        EXPECT_EQ(pause, std::string(c.language) == "Korean" ? "일시 정지" : "PAUSE");
    }
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

}  // namespace
}  // namespace Helper
