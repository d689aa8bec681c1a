// `cmake --install` of the current build into a temporary prefix: both front ends, the assets, the
// desktop entry and the icon land in the freedesktop layout; the installed programs play from "/"
// as the working folder; without their asset folder they say where they looked and exit with 2.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/support/ShellRun.h"

namespace {

namespace fs = std::filesystem;

using test_support::Shell;
using test_support::ShellRun;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InstallTest : public ::testing::Test {
protected:
    // One installation for the suite: installing copies the front ends, which takes a while.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "bingo-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        s_root = pattern;
        const ShellRun install = Shell(std::string("'") + BINGO_CMAKE + "' --install '" + BINGO_BUILD_DIR +
                                       "' --strip --prefix '" + (s_root / "prefix").string() + "'");
        s_installLog = install.out;
        s_installed = install.status == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }
    void SetUp() override { ASSERT_TRUE(s_installed) << s_installLog; }

    // A front end of the prefix, started from "/" with nothing of the build tree in its environment.
    static std::string FromRoot(const fs::path& prefix, const std::string& program, const std::string& args,
                                const std::string& assets = "") {
        const std::string variable = assets.empty() ? "" : "BINGO_ASSET_DIR='" + assets + "' ";
        return "cd / && env -u BINGO_ASSET_DIR -u BINGO_SOURCE_DIR -u DISPLAY -u WAYLAND_DISPLAY " +
               variable + "'" + (prefix / "bin" / program).string() + "' --data-dir '" +
               (s_root / "data").string() + "' " + args;
    }
    static fs::path Prefix() { return s_root / "prefix"; }

    static inline fs::path s_root;
    static inline bool s_installed = false;
    static inline std::string s_installLog;
};

TEST_F(InstallTest, LaysOutTheProgramsAssetsDesktopEntryAndIcon) {
    for (const char* file :
         {"bin/bingo", "bin/bingo-sim", "share/vorbel-bingo/EasyBuildSettings.json",
          "share/vorbel-bingo/settings/ServerConnector.json", "share/vorbel-bingo/localization/ko.tsv",
          "share/vorbel-bingo/sounds/sounds.json", "share/vorbel-bingo/TableData/tbl_pool.txt",
          "share/applications/vorbel-bingo.desktop", "share/icons/hicolor/256x256/apps/vorbel-bingo.png"})
        EXPECT_TRUE(fs::is_regular_file(Prefix() / file)) << file;
    const std::string desktop = Read(Prefix() / "share/applications/vorbel-bingo.desktop");
    EXPECT_EQ(desktop.rfind("[Desktop Entry]\n", 0), 0u);
    for (const char* line :
         {"\nType=Application\n", "\nExec=bingo\n", "\nIcon=vorbel-bingo\n", "\nCategories=Game;"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    // A 256 x 256 PNG with an alpha channel (colour type 6), as the icon theme's folder says.
    const std::string png = Read(Prefix() / "share/icons/hicolor/256x256/apps/vorbel-bingo.png");
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));
    EXPECT_EQ(png[25], 6);
}

TEST_F(InstallTest, TheInstalledFrontEndsPlayFromAnotherWorkingFolder) {
    const ShellRun sim = Shell(FromRoot(Prefix(), "bingo-sim", "--seed 5 --param PlayTime=3"));
    EXPECT_EQ(sim.status, 0) << sim.out;
    EXPECT_NE(sim.out.find("\"ok\":true"), std::string::npos) << sim.out;
    EXPECT_NE(sim.out.find("\"playTime\":3"), std::string::npos) << sim.out;
    EXPECT_EQ(sim.out.find("cannot be read"), std::string::npos) << sim.out;

    // The road goes through the shell, which reads every kind of asset: settings, texts, sounds,
    // tables. Its server is the authored one on this machine, where nothing listens.
    const ShellRun road = Shell(FromRoot(Prefix(), "bingo-sim", "--road"));
    EXPECT_EQ(road.status, 0) << road.out;
    EXPECT_NE(road.out.find("\"ok\":true"), std::string::npos) << road.out;
    for (const char* unwanted : {"cannot be read", "stuck", "vorbelgames.com"})
        EXPECT_EQ(road.out.find(unwanted), std::string::npos) << unwanted << ": " << road.out;

    // The window front end draws its sprites and texts without a display.
    const fs::path picture = s_root / "match.png";
    const ShellRun window =
        Shell(FromRoot(Prefix(), "bingo", "--seed 5 --screenshot '" + picture.string() + "' --at 0"));
    EXPECT_EQ(window.status, 0) << window.out;
    EXPECT_TRUE(fs::is_regular_file(picture)) << window.out;
}

TEST_F(InstallTest, WithoutItsAssetFolderAFrontEndSaysWhereItLookedAndExitsWith2) {
    // A copy of the prefix without share/vorbel-bingo.
    const fs::path bare = s_root / "bare";
    fs::create_directories(bare);
    for (const fs::directory_entry& entry : fs::directory_iterator(Prefix()))
        if (entry.path().filename() != "share")
            fs::copy(entry.path(), bare / entry.path().filename(), fs::copy_options::recursive);
    const std::string looked = (bare / "share" / "vorbel-bingo").string();
    for (const char* program : {"bingo", "bingo-sim"}) {
        for (const std::string& args :
             {std::string("--seed 5"), std::string("--screen title --screenshot x.png")}) {
            const ShellRun run = Shell(FromRoot(bare, program, args));
            EXPECT_EQ(run.status, 2) << program << " " << args << ": " << run.out;
            EXPECT_NE(run.out.find(looked), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("BINGO_ASSET_DIR"), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("stuck"), std::string::npos) << run.out;
        }
    }
    // The variable, set to the installed assets, is enough; set to a wrong folder, it is named.
    const ShellRun given = Shell(FromRoot(bare, "bingo-sim", "--seed 5 --param PlayTime=2",
                                          (Prefix() / "share" / "vorbel-bingo").string()));
    EXPECT_EQ(given.status, 0) << given.out;
    const ShellRun wrong = Shell(FromRoot(bare, "bingo-sim", "--seed 5", "/nonexistent"));
    EXPECT_EQ(wrong.status, 2) << wrong.out;
    EXPECT_NE(wrong.out.find("BINGO_ASSET_DIR is \"/nonexistent\""), std::string::npos) << wrong.out;
}

}  // namespace
