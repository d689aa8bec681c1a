/*
 * Finds text assets by trying extensions under the asset folder, and keeps a table of unload
 * callbacks that one operation runs together. The table, its id counter and the last total share
 * one thread-local struct, which the registered reset replaces whole.
 */
#include "platform/scene/Resources.h"

#include <map>

#include "platform/assets/AssetFolder.h"
#include "platform/core/FileIo.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"

namespace platform {

namespace {

struct ResourceState {
    std::map<int, std::function<size_t()>> unloaders;
    int nextId = 1;
    size_t lastUnloaded = 0;
};

thread_local ResourceState t_resources;

size_t RunUnloaders() {
    size_t dropped = 0;
    // Through the copy, a handler removed by an earlier one in the same pass still runs, and one
    // added meanwhile waits for the next pass.
    auto unloaders = t_resources.unloaders;  // an unloader may remove itself
    for (auto& [id, fn] : unloaders) dropped += fn();
    t_resources.lastUnloaded = dropped;
    return dropped;
}

class UnloadOperation : public AsyncOperation {};

}  // namespace

void Resources::SetAssetRoot(std::filesystem::path root) {
    AssetFolder::Pin(std::move(root));
}

std::filesystem::path Resources::AssetRoot() {
    return AssetFolder::Root();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    // Without an asset folder a relative path would be read from the working folder.
    if (AssetRoot().empty()) return std::nullopt;
    const std::filesystem::path base = AssetRoot() / std::filesystem::path(std::string(path));
    for (const char* ext : {".txt", ".tsv", ".json", ""}) {
        std::filesystem::path candidate = base;
        // Appends to the name instead of replacing an extension: "a.b" is tried first as "a.b.txt"
        // and last as "a.b".
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path);
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

int Resources::AddUnloadHandler(std::function<size_t()> unloadUnused) {
    const int id = t_resources.nextId++;
    t_resources.unloaders[id] = std::move(unloadUnused);
    return id;
}

void Resources::RemoveUnloadHandler(int id) {
    t_resources.unloaders.erase(id);
}

// With a loop, the caller must keep the returned operation until it is done: the loop's step holds
// it weakly, so if it is dropped before that step, no unloader runs.
std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    MainLoop* loop = MainLoop::TryCurrent();
    if (!loop) {
        RunUnloaders();
        return AsyncOperation::Completed();
    }
    auto op = std::make_shared<UnloadOperation>();
    op->Start(*loop, [](AsyncOperation& self) {
        RunUnloaders();
        self.Finish();
    });
    return op;
}

size_t Resources::lastUnloadedCount() {
    return t_resources.lastUnloaded;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Resources",
                                              [] { t_resources = ResourceState{}; }};
}  // namespace

}  // namespace platform
