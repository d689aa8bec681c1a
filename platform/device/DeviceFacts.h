#pragma once
// The application and device facts a game asks its platform for: identifier and version, system
// language and country, device model and memory, the device identifier, the advertising
// identifier, opening links and a cache folder. One `DeviceFacts` per application; `Device` holds
// the current thread's.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/HardwareInfo.h"
#include "platform/device/SystemLocale.h"
#include "platform/device/UrlOpener.h"

namespace platform {

struct ApplicationInfo {
    std::string identifier;  // package name, e.g. "com.vorbelgames.tarnok"
    std::string version;     // version text, e.g. "1.0.0"
    std::string productName;
    std::string companyName;
};

// Answer of an advertising-identifier request: the identifier, whether tracking is allowed, and
// an error text.
using AdvertisingIdentifierCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;
// Takes a request; false when the platform does not support it (the callback is then never called).
using AdvertisingIdentifierSource = std::function<bool(AdvertisingIdentifierCallback)>;

struct DeviceSetup {
    ApplicationInfo application;
    // Where the stand-in device identifier is kept when the machine has no identifier of its own.
    std::optional<std::filesystem::path> dataFolder;
    // The temporary cache folder; default $XDG_CACHE_HOME/<identifier>, else ~/.cache/<identifier>,
    // else <temp>/<identifier>-<uid>.
    std::optional<std::filesystem::path> cacheFolder;
    // Where /etc, /proc and /sys are read from.
    std::filesystem::path systemRoot = "/";
    // Default: the process environment.
    EnvironmentLookup environment;
    // Default: xdg-open when a display is set (DISPLAY or WAYLAND_DISPLAY), else a recording opener.
    std::shared_ptr<UrlOpener> urlOpener;
    // Default: none, so every request is refused (a desktop has no advertising identifier).
    AdvertisingIdentifierSource advertisingIdentifier;
    // The mobile network's country; a desktop has no telephony, so it stays empty.
    std::string networkCountryIso;
};

class DeviceFacts {
public:
    static constexpr const char* PLATFORM_NAME = "LinuxPlayer";

    // Reads the locale and the hardware facts at once; the device identifier at its first use.
    // An empty application identifier is a programming error (std::invalid_argument).
    explicit DeviceFacts(DeviceSetup setup);

    const ApplicationInfo& Application() const { return _setup.application; }
    const std::string& ApplicationIdentifier() const { return _setup.application.identifier; }
    const std::string& ApplicationVersion() const { return _setup.application.version; }
    const LocaleInfo& Locale() const { return _locale; }
    const HardwareInfo& Hardware() const { return _hardware; }
    const std::string& NetworkCountryIso() const { return _setup.networkCountryIso; }
    std::string Platform() const { return PLATFORM_NAME; }

    // The application-specific identifier of this machine (see MachineIdentity): the same for this
    // application on this machine at every run, different for every other application.
    const std::string& DeviceUniqueIdentifier();

    // False when the platform refuses the request (always, on a desktop without a source).
    bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);

    // Opens an http or https link; anything else is refused with a warning. True when handed on.
    bool OpenURL(const std::string& url);

    // Created (mode 0700) on first use; a failure is logged and the path still returned.
    std::filesystem::path TemporaryCachePath();

private:
    std::filesystem::path DefaultCacheFolder() const;
    std::string ResolveDeviceIdentifier();

    DeviceSetup _setup;
    LocaleInfo _locale;
    HardwareInfo _hardware;
    std::optional<std::string> _deviceId;
    std::optional<std::filesystem::path> _cachePath;
};

// The current thread's device facts (one application per thread).
class Device {
public:
    static void Install(std::shared_ptr<DeviceFacts> facts);
    static bool IsInstalled();
    // Throws std::logic_error when nothing is installed on this thread.
    static DeviceFacts& Current();
    static std::shared_ptr<DeviceFacts> CurrentShared();
};

}  // namespace platform
