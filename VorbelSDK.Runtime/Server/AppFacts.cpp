/*
 * Link opening for the default facts: the address is only written as information.
 */
#include "VorbelSDK.Runtime/Server/AppFacts.h"

#include "VorbelSDK.Runtime/Logging/Log.h"

namespace VorbelGames {

void DefaultAppFacts::OpenUrl(const std::string& url) {
    Logging::Log::Info("AppFacts", "OpenURL (no browser attached): " + url);
}

}  // namespace VorbelGames
