#pragma once
// The application facts of the server requests ("cp-bid", "cp-ver", links) from the device layer:
// ServerHelper::SetAppFacts(std::make_shared<DeviceAppFacts>(platform::Device::CurrentShared())).
#include <memory>

#include "VorbelSDK.Runtime/Server/AppFacts.h"
#include "platform/device/DeviceFacts.h"

namespace VorbelGames {

class DeviceAppFacts final : public IAppFacts {
public:
    explicit DeviceAppFacts(std::shared_ptr<platform::DeviceFacts> device);

    std::string ApplicationIdentifier() const override { return _device->ApplicationIdentifier(); }
    std::string ApplicationVersion() const override { return _device->ApplicationVersion(); }
    // Only http and https links open; anything else is refused with a warning.
    void OpenUrl(const std::string& url) override { _device->OpenURL(url); }

private:
    std::shared_ptr<platform::DeviceFacts> _device;
};

}  // namespace VorbelGames
