/*
 * Checks how tab-separated term tables are parsed, installed and looked up. A lookup tries the
 * current language, then English, then returns the term itself, and logs each gap once. Installed
 * tables and the chosen language belong to the thread, while a folder that has been read can be
 * shared, so tests start from a reset and install what they need.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include <filesystem>
#include <fstream>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"

namespace platform {
namespace {

// Installs an English table with three terms and a Korean one with only the first, so that the
// other two exercise the fallback.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so it must not be used once the fixture is gone; TearDown resets
        // the thread's services.
        PlatformLog::SetSink([this](LogType, std::string_view line) { lines.emplace_back(line); });
        Localization::AddTable(ParseTermTable("Term\tEnglish\nUI/Hello\tHello\nUI/Only\tEnglish only\n"
                                              "UI/Greet\tHi {[NAME]}, {[OTHER]}\n",
                                              "en", "en.tsv")
                                   .table);
        Localization::AddTable(ParseTermTable("Term\tKorean\nUI/Hello\t안녕하세요\n", "ko", "ko.tsv").table);
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    std::vector<std::string> lines;
};

TEST(TermTableTest, ParsesHeaderEscapesAndReportsBadLines) {
    // The text starts with a UTF-8 byte order mark and mixes both line endings; neither may leak
    // into a name or a text. The doubled backslashes are C++ escapes: the file itself holds \n, \t
    // and \\, which the parser turns into a newline, a tab and one backslash.
    const auto parsed = ParseTermTable(
        "\xEF\xBB\xBFTerm\tKorean\r\n# comment\n\nA/One\t첫째 줄\\n둘째\\t칸 \\\\ 끝\r\nno tab "
        "here\nA/One\tagain\n",
        "ko", "ko.tsv");
    EXPECT_EQ(parsed.table.language, "Korean");
    EXPECT_EQ(parsed.table.code, "ko");
    ASSERT_EQ(parsed.table.terms.size(), 1u);
    EXPECT_EQ(parsed.table.terms.at("A/One"), "첫째 줄\n둘째\t칸 \\ 끝");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0], "ko.tsv:5: no term and tab-separated text");
    EXPECT_EQ(parsed.errors[1], "ko.tsv:6: \"A/One\" is given twice; the first stands");

    // The first column must be headed Term; otherwise the table gets no language, which is how a
    // caller can tell that it is unusable.
    EXPECT_TRUE(ParseTermTable("Key\tEnglish\nA/B\tc\n", "en", "x").table.language.empty());
    EXPECT_TRUE(ParseTermTable("", "en", "x").table.language.empty());
}

TEST_F(LocalizationTest, CurrentLanguageFallsBackToEnglishThenToTheTerm) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // A language can be chosen by code or by name, in either case in any mix of capitals.
    EXPECT_TRUE(Localization::SetCurrentLanguage("KO"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(Localization::GetTranslation("UI/Hello"), "안녕하세요");
    EXPECT_EQ(Localization::GetTranslation("UI/Only"), "English only");
    EXPECT_EQ(Localization::GetTranslation("UI/Nothing"), "UI/Nothing");
    // Terms are looked up twice on purpose, to show that the repeat adds no second log line.
    EXPECT_EQ(Localization::GetTranslation("UI/Nothing"), "UI/Nothing");
    EXPECT_EQ(Localization::GetTranslation("UI/Only"), "English only");
    // Each gap is logged once.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Localization: \"UI/Only\" has no Korean text; the English one stands in");
    EXPECT_EQ(lines[1], "Localization: no text for the term \"UI/Nothing\"");

    // An unknown language is refused and the current one stays in force.
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_TRUE(Localization::SetCurrentLanguage("english"));
    EXPECT_EQ(Localization::GetTranslation("UI/Hello"), "Hello");
}

TEST_F(LocalizationTest, ParametersAreFilledOnlyWhenAsked) {
    Localization::SetParameter("NAME", "Kim");
    // A placeholder without a parameter stays as written, so only NAME is replaced.
    EXPECT_EQ(Localization::GetTranslation("UI/Greet"), "Hi Kim, {[OTHER]}");
    EXPECT_EQ(Localization::GetTranslation("UI/Greet", false), "Hi {[NAME]}, {[OTHER]}");
}

TEST_F(LocalizationTest, LoadsEveryTableInAFolder) {
    // Drops the tables from SetUp, so that what is found below can come only from the folder.
    platform::ThreadServices::ResetAll();
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("bingo_localization_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "en.tsv") << "Term\tEnglish\nA/B\tb\n";
    std::ofstream(folder / "ja.tsv") << "no header\n";
    std::ofstream(folder / "notes.txt") << "ignored";
    const auto result = Localization::LoadFolder(folder);
    std::filesystem::remove_all(folder);
    // The bad table is reported but does not stop the good one from loading, and the text file is
    // passed over without an error.
    EXPECT_EQ(result.languages, (std::vector<std::string>{"English"}));
    EXPECT_EQ(result.errors.size(), 2u);  // ja.tsv: a bad header line and so no header
    EXPECT_EQ(Localization::GetTranslation("A/B"), "b");
}

// A folder read once serves many sessions and threads: installing it parses nothing again, and a
// table one thread replaces is replaced there alone.
TEST_F(LocalizationTest, AFolderReadOnceIsInstalledOnEveryThreadAlike) {
    platform::ThreadServices::ResetAll();
    const auto folder =
        std::filesystem::temp_directory_path() / ("bingo_localization_shared_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "en.tsv") << "Term\tEnglish\nA/B\tb\n";
    std::ofstream(folder / "ko.tsv") << "Term\tKorean\nA/B\t비\n";
    const Localization::Folder read = Localization::ReadFolder(folder);
    // The files are gone before the tables are installed, so everything after this works from
    // memory alone.
    std::filesystem::remove_all(folder);
    // The order is fixed here although directory iteration promises none.
    EXPECT_EQ(read.result.languages, (std::vector<std::string>{"English", "Korean"}));
    EXPECT_FALSE(Localization::HasLanguage("English"));  // read, not installed

    Localization::AddTables(read.tables);
    ASSERT_TRUE(Localization::SetCurrentLanguage("ko"));
    EXPECT_EQ(Localization::GetTranslation("A/B"), "비");
    std::string there;
    std::thread other([&] {
        Localization::AddTables(read.tables);
        // This replaces the Korean table for this thread only; the shared one in read.tables must
        // stay as it was.
        Localization::AddTable(ParseTermTable("Term\tKorean\nA/B\tother\n", "ko", "ko.tsv").table);
        Localization::SetCurrentLanguage("Korean");
        there = Localization::GetTranslation("A/B");
    });
    // The join comes before there is read, since the other thread writes it.
    other.join();
    EXPECT_EQ(there, "other");
    // The main thread still sees its own Korean text, which shows that the replacement did not
    // reach the shared table.
    EXPECT_EQ(Localization::GetTranslation("A/B"), "비");
    // After a reset the same tables install again.
    platform::ThreadServices::ResetAll();
    Localization::AddTables(read.tables);
    // Find names its language, so it does not depend on the current one, which the reset has
    // cleared.
    EXPECT_EQ(Localization::Find("A/B", "English"), "b");
}

}  // namespace
}  // namespace platform
