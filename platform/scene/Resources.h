#pragma once
// Packaged resources by path: text assets under the asset folder ("TableData/tbl_pool" is
// assets/TableData/tbl_pool.txt), and the "unload unused assets" step of a scene change, which asks
// every registered cache (sprites, sounds, textures) to drop what nothing references any more.
// Per thread, with a reset.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/AsyncOperation.h"

namespace platform {

class Resources {
public:
    // Where packaged assets live: the thread's pinned folder, else AssetFolder's (empty: none found).
    static void SetAssetRoot(std::filesystem::path root);
    static std::filesystem::path AssetRoot();

    // The text of a resource path without extension (tried as .txt, .tsv, .json and as given);
    // none when no such file exists.
    static std::optional<std::string> LoadText(std::string_view path);
    // The file LoadText reads for `path`, if any.
    static std::optional<std::filesystem::path> Locate(std::string_view path);

    // A cache's unloader returns how many assets it dropped.
    static int AddUnloadHandler(std::function<size_t()> unloadUnused);
    static void RemoveUnloadHandler(int id);
    // Runs every unloader on the next frame of the current loop (at once without a loop).
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // Assets dropped by the last completed unload.
    static size_t lastUnloadedCount();
};

}  // namespace platform
