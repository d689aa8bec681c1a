// Where the assets are found: the variable, the build tree, the install prefix, in that order, and
// never the working folder.
#include "platform/assets/AssetFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Builds a private folder tree for each test. The marker lies in src/assets and in
// prefix/share/vorbel-bingo, while "elsewhere" has no assets at all.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
        // literal.
        std::string pattern = (fs::temp_directory_path() / "bingo-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // The temporary folder may be reached through a symbolic link. Resolving it here keeps the
        // expected paths equal to the resolved ones that the search returns.
        root = fs::canonical(pattern);
        // A source tree with its build tree, and an install prefix, side by side.
        MakeAssets(root / "src" / "assets");
        fs::create_directories(root / "src" / "build" / "app");
        MakeAssets(root / "prefix" / "share" / "vorbel-bingo");
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "elsewhere" / "bin");
    }
    void TearDown() override {
        // A pinned folder outlasts the test object and would otherwise decide the result of Root
        // in a later test on this thread.
        AssetFolder::Unpin();
        fs::remove_all(root);
    }
    static void MakeAssets(const fs::path& folder) {
        fs::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the marker is on disk before
        // any search.
        std::ofstream(folder / AssetFolder::MARKER) << "{}";
    }
    // Leaves the variable unset. The install path is relative to the program's own folder: from
    // prefix/bin, "../share/vorbel-bingo" leads to prefix/share/vorbel-bingo.
    AssetPlaces Places(const fs::path& executable) const {
        AssetPlaces places;
        places.executable = executable;
        places.buildTree = root / "src" / "build";
        places.buildAssets = root / "src" / "assets";
        places.installAssets = "../share/vorbel-bingo";
        return places;
    }
    fs::path root;
};

TEST_F(AssetFolderTest, EachPlaceIsFoundInItsTurn) {
    struct Case {
        const char* what;
        std::optional<std::string> variable;
        fs::path executable;
        fs::path expected;
    };
    const fs::path inBuild = root / "src" / "build" / "app" / "bingo";
    const fs::path installed = root / "prefix" / "bin" / "bingo";
    // In the first case the program also lies in the build tree, so two places would do, and the
    // result shows that the variable wins.
    const std::vector<Case> cases = {
        {"the variable comes first", (root / "prefix" / "share" / "vorbel-bingo").string(), inBuild,
         root / "prefix" / "share" / "vorbel-bingo"},
        {"an empty variable counts as unset", std::string(), inBuild, root / "src" / "assets"},
        {"in the build tree: the source assets", std::nullopt, inBuild, root / "src" / "assets"},
        {"installed: the prefix's share folder", std::nullopt, installed,
         root / "prefix" / "share" / "vorbel-bingo"},
        {"a \"..\" on the way is resolved", std::nullopt,
         root / "src" / "build" / "app" / ".." / "app" / "bingo", root / "src" / "assets"},
    };
    for (const Case& c : cases) {
        AssetPlaces places = Places(c.executable);
        places.variable = c.variable;
        const AssetSearch search = AssetFolder::Search(places);
        ASSERT_TRUE(search.folder) << c.what << ": " << search.error;
        EXPECT_EQ(*search.folder, c.expected) << c.what;
        EXPECT_EQ(search.error, "") << c.what;
    }
}

TEST_F(AssetFolderTest, NothingFoundIsOneLineNamingTheFoldersAndTheVariable) {
    const AssetSearch search = AssetFolder::Search(Places(root / "elsewhere" / "bin" / "bingo"));
    EXPECT_FALSE(search.folder);
    // A program outside the build tree has only the install place left to try. It is reported with
    // the ".." already resolved: elsewhere/bin/../share becomes elsewhere/share.
    ASSERT_EQ(search.tried, std::vector<fs::path>{root / "elsewhere" / "share" / "vorbel-bingo"});
    EXPECT_NE(search.error.find((root / "elsewhere" / "share" / "vorbel-bingo").string()), std::string::npos)
        << search.error;
    EXPECT_NE(search.error.find("BINGO_ASSET_DIR"), std::string::npos) << search.error;
    EXPECT_EQ(search.error.find('\n'), std::string::npos);
}

TEST_F(AssetFolderTest, AWrongVariableIsAnErrorNotAFallBack) {
    AssetPlaces places = Places(root / "src" / "build" / "app" / "bingo");
    // This folder exists but holds no marker. The program lies in the build tree, where src/assets
    // would have been found, so an empty result proves that the search stopped at the variable.
    places.variable = (root / "elsewhere").string();
    const AssetSearch search = AssetFolder::Search(places);
    EXPECT_FALSE(search.folder);
    EXPECT_NE(search.error.find("BINGO_ASSET_DIR is \"" + (root / "elsewhere").string() + "\""),
              std::string::npos)
        << search.error;
}

TEST_F(AssetFolderTest, NeitherTheWorkingFolderNorANeighbourOfTheBuildTreeCounts) {
    // A program in a folder whose name only starts like the build tree's is not in it.
    fs::create_directories(root / "src" / "build2" / "app");
    // The working folder belongs to the whole process. It is put back before the checks, so that
    // no later test starts in a folder that TearDown has deleted.
    const fs::path old = fs::current_path();
    fs::current_path(root / "src");  // holds "assets" with the marker
    const AssetSearch search = AssetFolder::Search(Places(root / "src" / "build2" / "app" / "bingo"));
    fs::current_path(old);
    // The message is evaluated only if the expectation fails, which is when the folder holds a
    // value, so the dereference is valid.
    EXPECT_FALSE(search.folder) << *search.folder;
    EXPECT_EQ(search.tried, std::vector<fs::path>{root / "src" / "build2" / "share" / "vorbel-bingo"});
}

TEST_F(AssetFolderTest, AThreadMayPinItsOwnFolder) {
    // This folder has no marker itself, so Root returns a pinned path as given.
    AssetFolder::Pin(root / "prefix");
    EXPECT_EQ(AssetFolder::Root(), root / "prefix");
    AssetFolder::Unpin();
    // This test program runs in its build tree, so the process's own search finds the source assets.
    EXPECT_EQ(AssetFolder::Root(), AssetFolder::Find().folder.value_or(fs::path()));
    EXPECT_TRUE(AssetFolder::IsAssetFolder(AssetFolder::Root())) << AssetFolder::Find().error;
}

}  // namespace
}  // namespace platform
