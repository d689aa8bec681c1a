/*
 * Rejects a null device at construction, so the forwarding methods can dereference the pointer
 * without checking.
 */
#include "VorbelSDK.Runtime/Service/DeviceAppFacts.h"

#include <stdexcept>

namespace VorbelGames {

DeviceAppFacts::DeviceAppFacts(std::shared_ptr<platform::DeviceFacts> device) : _device(std::move(device)) {
    if (!_device) throw std::invalid_argument("DeviceAppFacts needs device facts");
}

}  // namespace VorbelGames
