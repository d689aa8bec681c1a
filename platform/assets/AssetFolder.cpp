/*
 * Chooses the folder the packaged assets are read from. The environment and the executable's path
 * are gathered into a set of places, which a search tries in a fixed order and turns into either a
 * canonical folder or one error line. That result is computed once per process and shared by its
 * threads, while a pinned folder belongs to a single thread and takes precedence there.
 */
#include "platform/assets/AssetFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/ThreadServices.h"

namespace platform {

namespace {

thread_local std::optional<std::filesystem::path> t_pinned;

// Resolves links and ".." even when the tail of the path does not exist; if the file system
// reports an error, the path is only tidied as text.
std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

// Whether `path` lies in `folder` (both made canonical, so links and ".." do not fool it).
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (path.empty() || folder.empty()) return false;
    const auto inner = Canonical(path), outer = Canonical(folder);
    auto i = inner.begin();
    // Compares whole components, not characters: /work/build2/game is not inside /work/build,
    // because "build2" differs from "build".
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // a trailing separator
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

std::string Quoted(const std::filesystem::path& folder) {
    return "\"" + folder.string() + "\"";
}

}  // namespace

AssetPlaces AssetFolder::ThisProcess() {
    AssetPlaces places;
    if (const char* value = std::getenv(VARIABLE)) places.variable = value;
    std::error_code ec;
    // Linux's link to the running program. On failure the path stays empty, which makes Search
    // skip both the build tree and the install folder.
    places.executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) places.executable.clear();
    places.buildTree = BINGO_BUILD_TREE;
    places.buildAssets = BINGO_BUILD_ASSETS;
    places.installAssets = BINGO_INSTALL_ASSETS;
    return places;
}

bool AssetFolder::IsAssetFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_regular_file(folder / MARKER, ec);
}

AssetSearch AssetFolder::Search(const AssetPlaces& places) {
    AssetSearch search;
    auto accept = [&search](const std::filesystem::path& folder) {
        search.tried.push_back(folder);
        if (!IsAssetFolder(folder)) return false;
        search.folder = Canonical(folder);
        return true;
    };
    // An empty value counts as unset and lets the search go on.
    if (places.variable && !places.variable->empty()) {
        if (accept(*places.variable)) return search;
        search.error = std::string("no game assets: ") + VARIABLE + " is " + Quoted(*places.variable) +
                       ", which holds no " + MARKER + " (unset it or point it at the assets folder)";
        return search;
    }
    const std::filesystem::path programFolder = places.executable.parent_path();
    if (IsInside(places.executable, places.buildTree) && accept(places.buildAssets)) return search;
    // Normalising folds the relative part before the folder is tried and listed: /opt/bin with
    // ../share/x becomes /opt/share/x.
    if (!programFolder.empty() && accept((programFolder / places.installAssets).lexically_normal()))
        return search;
    search.error = "no game assets: looked in ";
    for (size_t i = 0; i < search.tried.size(); ++i)
        search.error += (i > 0 ? ", " : "") + Quoted(search.tried[i]);
    if (search.tried.empty()) search.error += "no folder (the program's own place is unknown)";
    search.error += std::string("; set ") + VARIABLE + " to the folder that holds " + MARKER;
    return search;
}

const AssetSearch& AssetFolder::Find() {
    // Initialised on the first call, so later changes to the environment variable have no effect.
    static const AssetSearch found = Search(ThisProcess());
    return found;
}

std::filesystem::path AssetFolder::Root() {
    // A pin is returned as given, with no check for the marker.
    if (t_pinned) return *t_pinned;
    const AssetSearch& found = Find();
    return found.folder.value_or(std::filesystem::path());
}

void AssetFolder::Pin(std::filesystem::path folder) {
    t_pinned = std::move(folder);
}

void AssetFolder::Unpin() {
    t_pinned.reset();
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.AssetFolder",
                                              [] { AssetFolder::Unpin(); }};
}  // namespace

}  // namespace platform
