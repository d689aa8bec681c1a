/*
 * Keeps one atlas-request handler per thread: Initialize installs it, RequestAtlas passes the name
 * to it if present, and a static thread-service entry supplies the routine that clears it.
 */
#include "game/shell/core/ResourcesLoadHelper.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/ThreadServices.h"

namespace Tarnok {

namespace {
std::function<void(const std::string&)>& Handler() {
    thread_local std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void ResourcesLoadHelper::Initialize() {
    // An empty std::function tests false, so a repeated call keeps the handler already set.
    if (Handler()) return;
    Handler() = [](const std::string& atlasName) {
        VorbelGames::Logging::Log::Verbose(LOG_CATEGORY, atlasName);
    };
}

bool ResourcesLoadHelper::IsInitialized() {
    return static_cast<bool>(Handler());
}

void ResourcesLoadHelper::RequestAtlas(const std::string& atlasName) {
    if (Handler()) Handler()(atlasName);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.ResourcesLoadHelper",
                                              [] { Handler() = nullptr; }};
}  // namespace

}  // namespace Tarnok
