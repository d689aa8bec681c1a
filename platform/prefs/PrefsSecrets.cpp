/*
 * Generates, parses, writes and loads the secrets that key the protected stores. LoadOrCreate
 * drives the rest: it checks the file, parses it with FromJson, and creates a new one from
 * Generate when it is missing or was malformed and moved aside. When the file cannot be used,
 * read, moved or written, the caller still gets generated values, which then last for this run
 * only.
 */
#include "platform/prefs/PrefsSecrets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/PlatformLog.h"
#include "platform/core/PrivateFile.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/prefs/DataFolderFiles.h"

namespace platform {
namespace {

// Log lines name the file only: the values themselves must never reach a log.
constexpr std::string_view LOG_PREFIX = "PlayerPrefs: ";

bool IsLowerHex(std::string_view text, size_t length) {
    return text.size() == length && FromLowerHex(text).has_value();
}

// The file is a few hundred bytes; anything much larger is not ours.
constexpr size_t MAX_FILE_BYTES = 64 * 1024;

// Tries .bad-1, .bad-2 and so on, since a rename onto an existing file would replace an earlier
// copy. Unreachable also ends the search: where names cannot be examined, none might ever count as
// Missing and the loop would not end.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += fmt::format(".bad-{}", n);
        const eDataFileKind kind = CheckDataFile(aside).kind;
        if (kind == eDataFileKind::Missing || kind == eDataFileKind::Unreachable) return aside;
    }
}

// The secrets of a run that cannot keep them: protected values written now read as defaults
// after a restart, but nothing stored before is touched.
PrefsSecrets ForThisRunOnly(const std::filesystem::path& file, std::string_view why) {
    PlatformLog::Error(fmt::format("{}{} {}; protected values of this run use secrets kept in memory only",
                                   LOG_PREFIX, file.string(), why));
    return PrefsSecrets::Generate();
}

}  // namespace

PrefsSecrets PrefsSecrets::Generate() {
    // The password length counts hexadecimal characters, two per byte, so 16 random bytes give 32
    // characters. The salt stays as 8 raw bytes and becomes hexadecimal only in the file.
    return {ToHex(SecureRandom::Generate(PASSWORD_LENGTH / 2)),
            ToHex(SecureRandom::Generate(PASSWORD_LENGTH / 2)), SecureRandom::Generate(SALT_SIZE)};
}

std::optional<PrefsSecrets> PrefsSecrets::FromJson(std::string_view text) {
    // The false argument turns off exceptions: text that does not parse gives a discarded value,
    // which is not an object and so fails the next check.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // A missing member and one that is not a string both become an empty string, which the length
    // checks below reject.
    auto member = [&json](const char* name) -> std::string {
        const auto it = json.find(name);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    PrefsSecrets secrets{member("keyNamePassword"), member("cipherPassword"), {}};
    const std::string salt = member("salt");
    if (!IsLowerHex(secrets.keyNamePassword, PASSWORD_LENGTH) ||
        !IsLowerHex(secrets.cipherPassword, PASSWORD_LENGTH) || !IsLowerHex(salt, SALT_SIZE * 2)) {
        return std::nullopt;
    }
    // The check above has already decoded this text once, so the optional holds a value here.
    secrets.salt = *FromLowerHex(salt);
    return secrets;
}

std::string PrefsSecrets::ToJson() const {
    nlohmann::ordered_json json;
    json["keyNamePassword"] = keyNamePassword;
    json["cipherPassword"] = cipherPassword;
    json["salt"] = ToHex(salt);
    return json.dump(2) + "\n";
}

PrefsSecrets PrefsSecrets::LoadOrCreate(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    // The second pass serves a race: if another process creates the file after our check, the
    // exclusive creation fails and the next pass reads that file, so both processes end up with
    // the same secrets.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DataFileCheck check = CheckDataFile(file);
        if (!check.Usable()) return ForThisRunOnly(file, check.Describe());
        if (check.kind == eDataFileKind::Regular) {
            const DataFileRead read = ReadPrivateFile(file, MAX_FILE_BYTES);
            // A file that cannot be read now (permissions, I/O) may read next time: keep it.
            if (!read.text) return ForThisRunOnly(file, "cannot be read (" + read.error + ")");
            if (std::optional<PrefsSecrets> secrets = FromJson(*read.text)) {
                if (read.restricted)
                    PlatformLog::Warning(fmt::format("{}{} was readable by others; restricted to its owner",
                                                     LOG_PREFIX, file.string()));
                return *secrets;
            }
            const std::filesystem::path aside = AsideName(file);
            PlatformLog::Error(
                fmt::format("{}{} is malformed; moving it to {} and making new secrets "
                            "(protected values written before read as defaults)",
                            LOG_PREFIX, file.string(), aside.string()));
            std::error_code ec;
            // This must come before the creation below, which needs the name to be free.
            std::filesystem::rename(file, aside, ec);
            if (ec) return ForThisRunOnly(file, "could not be moved aside (" + ec.message() + ")");
        }
        const PrefsSecrets secrets = Generate();
        const std::optional<std::string> error = CreatePrivateFileExclusively(file, secrets.ToJson());
        if (!error) return secrets;
        // Another process may have created the file first; read its values on the second pass.
        if (attempt == 0 && CheckDataFile(file).kind != eDataFileKind::Missing) continue;
        PlatformLog::Error(
            fmt::format("{}cannot write {} ({}); protected values of this run will not be readable "
                        "after a restart",
                        LOG_PREFIX, file.string(), *error));
        return secrets;
    }
    // Only the first pass can continue and the second returns on each path, so this line just
    // completes the function.
    return Generate();
}

}  // namespace platform
