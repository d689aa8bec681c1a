#pragma once
// The device identifier on a desktop: an application-specific digest of the machine identifier,
// so that two applications on one machine cannot match their users and the machine identifier
// itself never leaves the process. Machines without one get a random stand-in kept in the
// application's data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class MachineIdentity {
public:
    static constexpr std::string_view FALLBACK_FILE_NAME = "device-id";

    // The first valid identifier of <root>/etc/machine-id and <root>/var/lib/dbus/machine-id,
    // in lower case.
    static std::optional<std::string> ReadMachineId(const std::filesystem::path& root);
    // 32 hexadecimal digits, not all zero (a machine that has not finished its first boot writes
    // "uninitialized" instead).
    static bool IsValidMachineId(std::string_view text);

    // 32 lower-case hexadecimal digits: PBKDF2-HMAC-SHA1 keyed with the machine identifier over an
    // application label, one iteration (the identifier is already 128 random bits; the point is
    // a keyed one-way digest, not slowness).
    static std::string AppSpecificId(std::string_view applicationId, std::string_view machineId);

    // The stand-in identifier in <folder>/device-id, made (32 random hexadecimal digits, mode
    // 0600) when missing or malformed. No value when it can be neither read nor written.
    static std::optional<std::string> LoadOrCreateFallbackId(const std::filesystem::path& folder);
    static std::string NewRandomId();
};

}  // namespace platform
