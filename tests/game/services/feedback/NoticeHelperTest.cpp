// The notices' texts in both languages and their way to the view.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/services/feedback/NoticeHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"

namespace Helper {
namespace {

using platform::Localization;

class NoticeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loads the game's own tables, so the tests check the texts the player sees. A failed
        // ASSERT in SetUp() keeps the test body from running.
        const auto result = Localization::LoadFolder(BINGO_SOURCE_DIR "/assets/localization");
        ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    // Collects the distinct marks of the form {0}, {1} in a text. Being a set, it ignores order
    // and repetition, which matters because the Korean sentence names the total before the
    // attempt.
    static std::set<std::string> Placeholders(const std::string& text) {
        std::set<std::string> found;
        const std::regex mark(R"(\{\d+\})");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator();
             ++it)
            found.insert(it->str());
        return found;
    }
};

TEST_F(NoticeHelperTest, EveryNoticeReadsInEnglishAndKoreanWithTheSamePlaceholders) {
    for (std::string_view key :
         {NoticeHelper::MATCH_BEGIN_REPORT_FAILED, NoticeHelper::MATCH_END_REPORT_FAILED,
          NoticeHelper::SUBMIT_RETRYING, NoticeHelper::SUBMIT_FAILED}) {
        // The category is joined to the key without a separator, so it has to bring its own.
        const std::string term = std::string(NoticeHelper::CATEGORY) + std::string(key);
        const auto en = Localization::Find(term, "English");
        const auto ko = Localization::Find(term, "Korean");
        ASSERT_TRUE(en && ko) << term;
        EXPECT_NE(ko->find_first_of("\xEA\xEB\xEC\xED"), std::string::npos) << term << " has no Hangul";
        // A mark missing from one language would leave out a number there, and an extra one would
        // stay unfilled on the screen.
        EXPECT_EQ(Placeholders(*en), Placeholders(*ko)) << term;
    }
}

TEST_F(NoticeHelperTest, TextsFillTheirPlaceholdersAndReachThePresenter) {
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(NoticeHelper::Text(NoticeHelper::SUBMIT_RETRYING, {"3", "11"}),
              "Your score did not go through. Trying again (3 of 11)...");
    Localization::SetCurrentLanguage("Korean");
    // The same arguments in the same order as for English; the Korean text itself places 11 before
    // 3.
    EXPECT_EQ(NoticeHelper::Text(NoticeHelper::SUBMIT_RETRYING, {"3", "11"}),
              "점수가 제출되지 않았습니다. 다시 시도하는 중... (11번 중 3번째)");

    NoticeHelper::Show(NoticeHelper::SUBMIT_FAILED);  // no view: goes nowhere
    std::vector<std::string> shown;
    NoticeHelper::SetPresenter([&](const std::string& text) { shown.push_back(text); });
    EXPECT_TRUE(NoticeHelper::HasPresenter());
    NoticeHelper::Show(NoticeHelper::SUBMIT_FAILED);
    // Exactly one text: the notice shown before the presenter was set was dropped, not kept for
    // later.
    EXPECT_EQ(shown, std::vector<std::string>{NoticeHelper::Text(NoticeHelper::SUBMIT_FAILED)});
}

}  // namespace
}  // namespace Helper
