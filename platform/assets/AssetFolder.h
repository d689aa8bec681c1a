#pragma once
// Where the packaged assets are: settings, texts, sounds, sprites, tables and fonts are all found
// under one folder, looked for the same way by every loader:
//   1. $BINGO_ASSET_DIR, when set (it must then be an asset folder: a wrong value is an error,
//      never a silent fall-back);
//   2. the source tree's assets, when the executable runs inside the build tree it was built in;
//   3. the install prefix's share/vorbel-bingo, found from the executable's own folder.
// The working folder plays no part, so the game behaves the same from whatever folder it starts.
// A thread may pin another folder (tests, a front end's explicit choice).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the search looks at; ThisProcess() fills it from the environment and the executable.
struct AssetPlaces {
    std::optional<std::string> variable;  // the value of $BINGO_ASSET_DIR, if set
    std::filesystem::path executable;     // the running program (empty: unknown)
    std::filesystem::path buildTree;      // the build tree this program was built in
    std::filesystem::path buildAssets;    // the assets that build tree uses
    std::filesystem::path installAssets;  // the installed assets, relative to the program's folder
};

struct AssetSearch {
    std::optional<std::filesystem::path> folder;  // the asset folder; none when nothing was found
    std::vector<std::filesystem::path> tried;     // every folder looked at, in order
    std::string error;                            // one line naming the folders and the variable
};

class AssetFolder {
public:
    static constexpr const char* VARIABLE = "BINGO_ASSET_DIR";
    // Every asset folder holds the build record at its top; it tells an asset folder from any other.
    static constexpr const char* MARKER = "EasyBuildSettings.json";

    static AssetPlaces ThisProcess();
    static AssetSearch Search(const AssetPlaces& places);
    // This process's search, made once.
    static const AssetSearch& Find();

    // The thread's pinned folder, else the found one; empty when there is none.
    static std::filesystem::path Root();
    static void Pin(std::filesystem::path folder);
    static void Unpin();

    static bool IsAssetFolder(const std::filesystem::path& folder);
};

}  // namespace platform
