/*
 * Reads, creates and derives the identifiers from which the device identifier is made.
 * ReadMachineId and LoadOrCreateFallbackId accept a stored value only when IsValidMachineId passes
 * it, and return it in lower case. AppSpecificId then combines such a value with the application
 * identifier. The fallback file may be shared by several processes, so it is created exclusively
 * and read again when another process wins.
 */
#include "platform/device/MachineIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/PrivateFile.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"

namespace platform {
namespace {

constexpr std::string_view LOG_PREFIX = "Device: ";
// Part of the digest's input, so changing this text gives existing installations different device
// identifiers.
constexpr std::string_view ID_LABEL = "VorbelGames.DeviceUniqueIdentifier:";
// 16 bytes print as 32 hexadecimal digits, the length that IsValidMachineId requires.
constexpr size_t ID_BYTES = 16;

// Only trailing whitespace is dropped, such as the final newline; leading blanks stay and make the
// length check fail for an otherwise valid identifier.
std::optional<std::string> ReadTrimmed(const std::filesystem::path& file) {
    std::optional<std::string> value = ReadWholeFile(file);
    if (!value) return std::nullopt;
    while (!value->empty() && std::isspace(static_cast<unsigned char>(value->back()))) value->pop_back();
    return value;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool MachineIdentity::IsValidMachineId(std::string_view text) {
    if (text.size() != 2 * ID_BYTES) return false;
    const bool hex = std::all_of(text.begin(), text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    return hex && text.find_first_not_of('0') != std::string_view::npos;
}

std::optional<std::string> MachineIdentity::ReadMachineId(const std::filesystem::path& root) {
    for (const char* name : {"etc/machine-id", "var/lib/dbus/machine-id"}) {
        const std::optional<std::string> text = ReadTrimmed(root / name);
        // An invalid first file does not end the search. Lower case matters because the digits
        // enter the digest as text, where "AB" and "ab" differ.
        if (text && IsValidMachineId(*text)) return Lower(*text);
    }
    return std::nullopt;
}

std::string MachineIdentity::AppSpecificId(std::string_view applicationId, std::string_view machineId) {
    const Bytes label = ToBytes(std::string(ID_LABEL) + std::string(applicationId));
    return ToHex(Pbkdf2::HmacSha1(machineId, label, 1, ID_BYTES));
}

std::string MachineIdentity::NewRandomId() {
    return ToHex(SecureRandom::Generate(ID_BYTES));
}

std::optional<std::string> MachineIdentity::LoadOrCreateFallbackId(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FALLBACK_FILE_NAME;
    std::error_code ec;
    // The error is not examined here: without the folder, creating the file below fails and is
    // reported there.
    std::filesystem::create_directories(folder, ec);
    // Two passes at most: if the first loses the race to create the file, the second reads the
    // winner's identifier. A write that fails on the second pass is final.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (std::optional<std::string> text = ReadTrimmed(file)) {
            if (IsValidMachineId(*text)) return Lower(*text);
            PlatformLog::Warning(std::string(LOG_PREFIX) + file.string() +
                                 " is malformed; making a new identifier");
            // Exclusive creation does not replace an existing file, so the malformed one has to go
            // first.
            std::filesystem::remove(file, ec);
        }
        const std::string id = NewRandomId();
        const std::optional<std::string> error = CreatePrivateFileExclusively(file, id + "\n");
        if (!error) return id;
        // Another process may have written it first; read its identifier on the second pass.
        if (attempt == 0 && std::filesystem::exists(file, ec)) continue;
        PlatformLog::Error(std::string(LOG_PREFIX) + "cannot write " + file.string() + " (" + *error + ")");
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform
