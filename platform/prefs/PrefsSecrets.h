#pragma once
// The three values that key the protected preference stores: the key-name password, the cipher
// password and the derivation salt. They are build configuration kept in the data folder as
// "prefs-secrets.json", never in code and never in a log line. A store written with one set reads
// as all defaults with another.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

struct PrefsSecrets {
    static constexpr std::string_view FILE_NAME = "prefs-secrets.json";
    static constexpr size_t PASSWORD_LENGTH = 32;  // lower-case hexadecimal characters
    static constexpr size_t SALT_SIZE = 8;         // bytes

    std::string keyNamePassword;  // used as its UTF-8 bytes
    std::string cipherPassword;   // used as its UTF-8 bytes
    Bytes salt;

    // Fresh values from the system's cryptographic generator.
    static PrefsSecrets Generate();

    // The file's JSON object; nothing when a member is missing or not of its exact form.
    static std::optional<PrefsSecrets> FromJson(std::string_view text);
    std::string ToJson() const;

    // Reads the folder's file, or creates it (mode 0600) with generated values when it is missing.
    // A malformed file is logged, moved aside and replaced; a file that cannot be written is logged
    // and the generated values serve this run only. Never throws for an outside failure.
    static PrefsSecrets LoadOrCreate(const std::filesystem::path& folder);

    bool operator==(const PrefsSecrets&) const = default;
};

}  // namespace platform
