/*
 * Resolves an application's device facts from a DeviceSetup and keeps them per thread. The
 * constructor fills in a missing environment and link opener, then reads locale and hardware once;
 * the device identifier and the cache folder are worked out on first use and remembered in the
 * object. Device::Install puts a shared DeviceFacts into a thread-local slot, and Device::Current
 * throws until that has happened on the calling thread. The slot is also registered with the
 * thread services, with a function that empties it.
 */
#include "platform/device/DeviceFacts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/MachineIdentity.h"

namespace platform {
namespace {

constexpr std::string_view LOG_PREFIX = "Device: ";

// A variable that is set but empty counts as unset, so an empty DISPLAY does not select the XDG
// opener.
bool IsSet(const EnvironmentLookup& environment, std::string_view name) {
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

std::shared_ptr<DeviceFacts>& Slot() {
    // Each thread starts with a null pointer here and sees only what was installed on that thread.
    thread_local std::shared_ptr<DeviceFacts> facts;
    return facts;
}

}  // namespace

DeviceFacts::DeviceFacts(DeviceSetup setup) : _setup(std::move(setup)) {
    if (_setup.application.identifier.empty())
        throw std::invalid_argument("DeviceFacts: the application identifier must not be empty");
    // Has to come before the display test and the locale read, which both call this function;
    // calling an empty std::function throws.
    if (!_setup.environment) _setup.environment = ProcessEnvironment();
    if (!_setup.urlOpener) {
        const bool display =
            IsSet(_setup.environment, "DISPLAY") || IsSet(_setup.environment, "WAYLAND_DISPLAY");
        _setup.urlOpener = display ? std::shared_ptr<UrlOpener>(std::make_shared<XdgUrlOpener>())
                                   : std::shared_ptr<UrlOpener>(std::make_shared<RecordingUrlOpener>());
    }
    _locale = SystemLocale::FromEnvironment(_setup.environment);
    _hardware = HardwareInfo::Read(_setup.systemRoot);
}

const std::string& DeviceFacts::DeviceUniqueIdentifier() {
    if (!_deviceId) _deviceId = ResolveDeviceIdentifier();
    return *_deviceId;
}

// Tries three bases in order: the machine's identifier, the one kept in the data folder, then a
// random one. Whichever is found goes through AppSpecificId, so the base itself is not returned. A
// random base is not stored, and the result stays stable only because DeviceUniqueIdentifier keeps
// it in _deviceId.
std::string DeviceFacts::ResolveDeviceIdentifier() {
    std::optional<std::string> base = MachineIdentity::ReadMachineId(_setup.systemRoot);
    if (!base && _setup.dataFolder) {
        base = MachineIdentity::LoadOrCreateFallbackId(*_setup.dataFolder);
        if (base)
            PlatformLog::Info(std::string(LOG_PREFIX) + "no machine identifier; using the one kept in " +
                              (*_setup.dataFolder / MachineIdentity::FALLBACK_FILE_NAME).string());
    }
    if (!base) {
        base = MachineIdentity::NewRandomId();
        PlatformLog::Warning(
            std::string(LOG_PREFIX) +
            "no machine identifier and nowhere to keep one; the device identifier of this run is random");
    }
    return MachineIdentity::AppSpecificId(_setup.application.identifier, *base);
}

bool DeviceFacts::RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback) {
    if (!_setup.advertisingIdentifier) return false;
    return _setup.advertisingIdentifier(std::move(callback));
}

bool DeviceFacts::OpenURL(const std::string& url) {
    // The check sits here, so an opener receives only links that passed it. ForLog is applied
    // because refused text may hold line breaks or other control characters.
    if (!UrlOpener::IsOpenableUrl(url)) {
        PlatformLog::Warning(
            std::string(LOG_PREFIX) +
            "refused to open a link that is not a plain http or https address: " + UrlOpener::ForLog(url));
        return false;
    }
    return _setup.urlOpener->Open(url);
}

std::filesystem::path DeviceFacts::DefaultCacheFolder() const {
    const std::string& id = _setup.application.identifier;
    // Only an absolute path counts, since the XDG specification tells programs to ignore relative
    // ones.
    if (auto xdg = _setup.environment("XDG_CACHE_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
        return std::filesystem::path(*xdg) / id;
    if (auto home = _setup.environment("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".cache" / id;
    // The user id keeps accounts that share one temp folder apart: identifier "app" and uid 1000
    // give "app-1000".
    return std::filesystem::temp_directory_path() / (id + "-" + std::to_string(::getuid()));
}

std::filesystem::path DeviceFacts::TemporaryCachePath() {
    if (_cachePath) return *_cachePath;
    const std::filesystem::path folder = _setup.cacheFolder.value_or(DefaultCacheFolder());
    std::error_code ec;
    // False without an error means that the folder existed already.
    const bool created = std::filesystem::create_directories(folder, ec);
    if (ec) {
        PlatformLog::Warning(std::string(LOG_PREFIX) + "cannot create the cache folder " + folder.string() +
                             ": " + ec.message());
        return folder;  // not remembered, so a later call tries again
    }
    if (created) ::chmod(folder.c_str(), S_IRWXU);  // a folder that was there already keeps its mode
    _cachePath = folder;
    return folder;
}

void Device::Install(std::shared_ptr<DeviceFacts> facts) {
    if (!facts) throw std::invalid_argument("Device::Install needs device facts");
    Slot() = std::move(facts);
}

bool Device::IsInstalled() {
    return Slot() != nullptr;
}

DeviceFacts& Device::Current() {
    if (!Slot()) throw std::logic_error("Device: no device facts installed on this thread (Device::Install)");
    return *Slot();
}

std::shared_ptr<DeviceFacts> Device::CurrentShared() {
    // Called for its exception, so that callers never get a null pointer back.
    Current();
    return Slot();
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Device",
                                              [] { Slot().reset(); }};
}  // namespace

}  // namespace platform
