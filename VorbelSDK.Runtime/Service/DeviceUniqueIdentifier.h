#pragma once
// The device-derived player identifier. A desktop has no Wi-Fi hardware address to offer (and
// none is ever read), so the identifier is the advertising identifier when the platform gives a
// non-empty one, and otherwise the platform's device identifier (on Linux an application-specific
// digest of the machine identifier, see platform::MachineIdentity).
#include <functional>
#include <string>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"

namespace VorbelGames {

class DeviceUniqueIdentifier {
public:
    // Delivers the identifier to `callback`, at once when the platform refuses the advertising
    // request, else when its answer arrives (on the main loop). Needs the thread's
    // platform::Device.
    static void GetUniqueIdentifier(std::function<void(const std::string&)> callback);
    // The same as a task; cancelling the token ends the wait as cancelled.
    static platform::Task<std::string> GetUniqueIdentifierAsync(platform::CancellationToken token = {});
};

}  // namespace VorbelGames
