/*
 * Checks how the application's data folder is picked and then created on disk. The choice is
 * tested against a map in place of the real environment, so the machine's own variables can't
 * change the outcome. The preparation is tested on the real file system, inside a fresh temporary
 * directory that is removed at the end.
 */
#include "app/common/DataFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <map>

namespace app {
namespace {

// The lambda holds its own copy of the map, so it can outlive the argument. An absent name gives
// nullopt but a variable set to "" gives an empty string, which the "empty xdg ignored" case
// needs.
EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DataFolderTest, ChoosesTheGivenFolderThenXdgThenHome) {
    struct Case {
        const char* name;
        std::string given;
        std::map<std::string, std::string> env;
        std::string folder;
    };
    const Case cases[] = {
        {"given wins", "/tmp/x", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/tmp/x"},
        {"xdg", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/vorbel-bingo"},
        {"relative xdg ignored",
         "",
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/vorbel-bingo"},
        {"empty xdg ignored",
         "",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/vorbel-bingo"},
        {"home", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/vorbel-bingo"},
    };
    for (const auto& c : cases) {
        const auto choice = ChooseDataFolder(c.given, APP_NAME, Env(c.env));
        EXPECT_EQ(choice.folder, std::filesystem::path(c.folder)) << c.name;
        EXPECT_EQ(choice.error, "") << c.name;
    }
    // With neither variable set there is nothing to fall back on: the folder stays empty and the
    // error names the option.
    const auto none = ChooseDataFolder("", APP_NAME, Env({}));
    EXPECT_TRUE(none.folder.empty());
    EXPECT_NE(none.error.find("--data-dir"), std::string::npos);
}

TEST(DataFolderTest, PreparesANestedFolderForTheOwnerAlone) {
    namespace fs = std::filesystem;
    // mkdtemp overwrites the six X's in place, so the path may only be read from pattern after the
    // call.
    std::string pattern = (fs::temp_directory_path() / "bingo-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    const fs::path folder = root / "a" / "b";
    std::string error;
    ASSERT_TRUE(PrepareDataFolder(folder, error)) << error;
    EXPECT_TRUE(fs::is_directory(folder));
    // The mask keeps the nine rwx bits, so the folder must be exactly 0700.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_TRUE(PrepareDataFolder(folder, error)) << "an existing folder is fine";

    const fs::path file = root / "file";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    EXPECT_FALSE(PrepareDataFolder(file, error));
    EXPECT_NE(error, "");
    fs::remove_all(root);
}

}  // namespace
}  // namespace app
