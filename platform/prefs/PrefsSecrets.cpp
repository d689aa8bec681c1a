#include "platform/prefs/PrefsSecrets.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/PlatformLog.h"
#include "platform/core/PrivateFile.h"
#include "platform/crypto/SecureRandom.h"

namespace platform {
namespace {

// Log lines name the file only: the values themselves must never reach a log.
constexpr std::string_view LOG_PREFIX = "PlayerPrefs: ";

bool IsLowerHex(std::string_view text, size_t length) {
    return text.size() == length && FromLowerHex(text).has_value();
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Secrets belong to this user only; loosen no further than 0600.
void RestrictMode(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return;
    if (::chmod(file.c_str(), S_IRUSR | S_IWUSR) == 0) {
        PlatformLog::Warning(
            fmt::format("{}{} was readable by others; restricted to its owner", LOG_PREFIX, file.string()));
    }
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += fmt::format(".bad-{}", n);
        if (!std::filesystem::exists(aside)) return aside;
    }
}

}  // namespace

PrefsSecrets PrefsSecrets::Generate() {
    return {ToHex(SecureRandom::Generate(PASSWORD_LENGTH / 2)),
            ToHex(SecureRandom::Generate(PASSWORD_LENGTH / 2)), SecureRandom::Generate(SALT_SIZE)};
}

std::optional<PrefsSecrets> PrefsSecrets::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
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
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            const std::optional<std::string> text = ReadFile(file);
            if (text) {
                if (std::optional<PrefsSecrets> secrets = FromJson(*text)) {
                    RestrictMode(file);
                    return *secrets;
                }
            }
            const std::filesystem::path aside = AsideName(file);
            PlatformLog::Error(
                fmt::format("{}{} is unreadable or malformed; moving it to {} and making new secrets "
                            "(protected values written before read as defaults)",
                            LOG_PREFIX, file.string(), aside.string()));
            std::filesystem::rename(file, aside, ec);
            if (ec)
                PlatformLog::Error(
                    fmt::format("{}could not move {}: {}", LOG_PREFIX, file.string(), ec.message()));
        }
        const PrefsSecrets secrets = Generate();
        const std::optional<std::string> error = CreatePrivateFileExclusively(file, secrets.ToJson());
        if (!error) return secrets;
        // Another process may have created the file first; read its values on the second pass.
        if (attempt == 0 && std::filesystem::exists(file, ec)) continue;
        PlatformLog::Error(
            fmt::format("{}cannot write {} ({}); protected values of this run will not be readable "
                        "after a restart",
                        LOG_PREFIX, file.string(), *error));
        return secrets;
    }
    return Generate();
}

}  // namespace platform
