// The bingo executable end to end: a short match in a window on SDL's dummy driver, the clear
// failure without a display, and screenshots without one.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/support/ShellRun.h"

namespace {

using test_support::Shell;
using test_support::ShellRun;

class WindowFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bingo-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Bingo(const std::string& args) const {
        return std::string(BINGO_EXE) + " --data-dir " + folder.string() + " " + args;
    }
    std::filesystem::path folder;
};

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(WindowFrontEndTest, PlaysAShortMatchInAWindowToItsEnd) {
    const ShellRun run =
        Shell("SDL_VIDEODRIVER=dummy " + Bingo("--match --seed 2 --bot perfect --param PlayTime=2"));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"ok\":true"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"playTime\":2"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(folder / "playerprefs.sqlite"));
}

// Nobody presses SUBMIT: the result panel stays on screen for its whole 20-second countdown (the
// window's game time never runs ahead of the wall clock) before the match hands control back.
TEST_F(WindowFrontEndTest, TheResultPanelStaysForItsCountdownWhenNobodySubmits) {
    // A first match shows the tutorial, which an idle player would never close.
    ASSERT_EQ(
        Shell("SDL_VIDEODRIVER=dummy " + Bingo("--match --seed 2 --bot perfect --param PlayTime=2")).status,
        0);
    const auto begin = std::chrono::steady_clock::now();
    const ShellRun run =
        Shell("SDL_VIDEODRIVER=dummy timeout 300 " + Bingo("--match --seed 2 --bot idle --param PlayTime=2"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"ok\":true"), std::string::npos) << run.out;
    EXPECT_GE(seconds, 2.0 + 20.0) << "the window closed before the panel's countdown";
}

TEST_F(WindowFrontEndTest, WithoutADisplayItSaysSoAndStops) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        GTEST_SKIP() << "this machine has a display";
    // Probing for a display loads the system's graphics drivers, whose start-up allocations are
    // never freed; under the sanitizers only this child skips the leak check for them.
    const ShellRun run = Shell("env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 " + Bingo("--match"));
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("cannot open a window"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("bingo-sim"), std::string::npos) << run.out;
}

TEST_F(WindowFrontEndTest, ScreenshotsNeedNoDisplayAndComeOutTheSameEveryTime) {
    const auto a = folder / "a.png", b = folder / "b.png";
    for (const auto& file : {a, b}) {
        const ShellRun run =
            Shell("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY " +
                  Bingo("--seed 4 --bot perfect --screenshot " + file.string() + " --at 6.5"));
        ASSERT_EQ(run.status, 0) << run.out;
    }
    const std::string png = Read(a);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The header holds the size: 1080 x 1920.
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 1080u);
    EXPECT_EQ(be32(20), 1920u);
    EXPECT_EQ(png, Read(b));
    EXPECT_NE(Shell(Bingo("--seed 4 --screenshot " + (folder / "c.png").string() + " --at 100000")).status,
              0);
}

TEST_F(WindowFrontEndTest, AMoreGamesPictureWithNoServerSaysWhyInsteadOfWaiting) {
    // With no server to pass the version check the title never shows MORE GAMES.
    const auto file = folder / "more.png";
    const ShellRun run =
        Shell(Bingo("--screen more-games --server http://127.0.0.1:9 --screenshot " + file.string()));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("no MORE GAMES button"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("stuck"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
