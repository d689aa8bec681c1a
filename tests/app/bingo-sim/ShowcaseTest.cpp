// bingo-sim --showcase with one of the SDK's panels (the panels themselves are tested in the SDK's
// tests; one scene is enough to show the option reaches them), and a scene name it does not know.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/OffscreenRenderer.h"

namespace {

int BingoSim(const std::string& args) {
    const int raw = std::system((std::string(BINGO_SIM_EXE) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

TEST(ShowcaseTest, RendersAPanelSceneAndRefusesAnUnknownOne) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-showcase-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const auto file = folder / "force-update.png";
    ASSERT_EQ(BingoSim("--showcase " + file.string() + " --showcase-scene force-update"), 0);
    auto image = platform::render::LoadPng(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 1080);
    EXPECT_EQ(image->Height(), 1920);
    // The panel's card is drawn in the middle, over the dark background.
    const auto centre = image->At(540, 700), corner = image->At(20, 20);
    EXPECT_GT(centre.r + centre.g + centre.b, corner.r + corner.g + corner.b + 300);
    EXPECT_NE(BingoSim("--showcase " + (folder / "x.png").string() + " --showcase-scene nope"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
    std::filesystem::remove_all(folder);
}
