/*
 * Checks that the console component gathers platform log lines while it is enabled, keeps a
 * bounded number of them and toggles with a key. The console is attached to a node of its own and
 * is reached through a raw pointer, which is valid only as long as that node's component lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Console.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/ThreadServices.h"

using platform::LogType;
using platform::PlatformLog;
using VorbelGames::Utility::Console;

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Silences the normal output. The console still receives the lines, so it listens beside
        // the sink and not through it.
        PlatformLog::SetSink([](LogType, std::string_view) {});
    }
    void TearDown() override {
        // A test may already have destroyed and reset root, hence the check.
        if (root) root->DestroyImmediate();
        platform::ThreadServices::ResetAll();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& e : console->Entries()) out.push_back(e.message);
        return out;
    }

    platform::NodePtr root = platform::Node::Create("Console");
    // Initialised from root, so it must stay declared after it.
    Console* console = root->AddComponent<Console>();
};

}  // namespace

TEST_F(ConsoleTest, CollectsThePlatformLogOnlyWhileEnabled) {
    VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Warning);
    PlatformLog::Info("plain");
    VorbelGames::Logging::Log::Error("Net", "down");
    PlatformLog::Warning("careful");
    console->SetEnabled(false);
    PlatformLog::Info("missed");
    console->SetEnabled(true);
    PlatformLog::Info("back");
    // The Warning level filters calls made through Log, not direct PlatformLog calls, so "plain"
    // is kept although it is only Info.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"plain", "[E] [Net] down", "careful", "back"}));
    EXPECT_EQ(console->Entries()[1].type, LogType::Error);
    EXPECT_EQ(console->Entries()[2].type, LogType::Warning);

    root->SetActive(false);  // an inactive node disables it too
    PlatformLog::Info("missed again");
    EXPECT_EQ(console->Entries().size(), 4u);
    root->DestroyImmediate();
    root.reset();
    PlatformLog::Info("after the console is gone");  // must not reach a destroyed console
}

TEST_F(ConsoleTest, KeepsTheNewestLogMaxEntries) {
    console->logMax = 3;
    for (int i = 1; i <= 5; ++i) PlatformLog::Info("line " + std::to_string(i));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"line 3", "line 4", "line 5"}));
}

TEST_F(ConsoleTest, TheToggleKeyFlipsVisibility) {
    EXPECT_FALSE(console->visible);
    console->OnKeyPressed('a');
    EXPECT_FALSE(console->visible);
    console->OnKeyPressed('`');
    EXPECT_TRUE(console->visible);
    console->OnKeyPressed('`');
    EXPECT_FALSE(console->visible);
    console->toggleKey = 'c';
    console->OnKeyPressed('c');
    EXPECT_TRUE(console->visible);
}
