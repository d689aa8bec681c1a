/*
 * Keeps one atlas request handler per thread: Initialize installs it once, and RequestAtlas passes
 * it the name, which it only logs. Requests made before Initialize or after ResetForTests do
 * nothing.
 */
#include "game/shell/app/ResourcesLoadHelper.h"

#include "VorbelSDK.Runtime/Logging/Log.h"

namespace Tarnok {

namespace {
std::function<void(const std::string&)>& Handler() {
    thread_local std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void ResourcesLoadHelper::Initialize() {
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

void ResourcesLoadHelper::ResetForTests() {
    Handler() = nullptr;
}

}  // namespace Tarnok
