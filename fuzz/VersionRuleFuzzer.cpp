// The version rule: any application version and server list give one of the states, never an
// exception, and the highest version is always an entry of the list.
#include <algorithm>

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "fuzz/FuzzSupport.h"

using VorbelGames::ServerConnector;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Line 1: the application's version; the other lines: the server's list.
    std::vector<std::string> lines = fuzz::SplitLines(fuzz::AsText(data, size));
    const std::string app = lines.front();
    const std::vector<std::string> list(lines.begin() + 1, lines.end());

    const VorbelGames::VersionState state = ServerConnector::CheckVersionState(app, list);
    fuzz::Check(
        state >= VorbelGames::VersionState::Error && state <= VorbelGames::VersionState::RequireForceUpdate,
        "a finished check gives a state");
    if (const std::optional<std::string> highest = ServerConnector::GetHighestVersionString(list)) {
        fuzz::Check(
            list.empty() ? highest->empty() : std::find(list.begin(), list.end(), *highest) != list.end(),
            "the highest version is an entry of the list");
    }
    if (!list.empty()) (void)ServerConnector::CheckHigherThanLatestVersion(app, list.front());
    (void)ServerConnector::CheckVersionState(app, std::nullopt);
    return 0;
}
