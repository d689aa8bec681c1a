/*
 * Keeps one installation per thread, holding the store, its secrets, their folder and an id. The
 * Use functions replace it as a whole, and Store and Secrets throw until one of them has run.
 * Secrets are filled in at first use. A callback registered for the Stores reset stage puts back
 * an empty installation.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <system_error>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "platform/prefs/SqlitePlayerPrefsStore.h"

namespace platform {
namespace {

struct Installation {
    std::shared_ptr<PlayerPrefsStore> store;
    std::optional<PrefsSecrets> secrets;
    std::optional<std::filesystem::path> secretsFolder;
    uint64_t id = 0;
};

Installation& Current() {
    thread_local Installation installation;
    return installation;
}

uint64_t NextInstallationId() {
    // The counter is shared by all threads, hence atomic. It starts at 1, which leaves 0 for a
    // thread with nothing installed.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

void PlayerPrefs::UseDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A failure here is only logged, because Open still returns a store that holds values in
    // memory and retries saving.
    if (ec)
        PlatformLog::Error(fmt::format("PlayerPrefs: cannot create {}: {}", folder.string(), ec.message()));
    Current() = {SqlitePlayerPrefsStore::Open(folder / STORE_FILE_NAME), std::nullopt, folder,
                 NextInstallationId()};
}

void PlayerPrefs::UseStore(std::shared_ptr<PlayerPrefsStore> store, std::optional<PrefsSecrets> secrets) {
    if (!store) throw std::invalid_argument("PlayerPrefs::UseStore needs a store");
    // Clearing the folder matters: without given secrets, Secrets() then generates them instead of
    // loading those of an earlier data folder.
    Current() = {std::move(store), std::move(secrets), std::nullopt, NextInstallationId()};
}

void PlayerPrefs::UseMemoryStore(std::optional<PrefsSecrets> secrets) {
    UseStore(std::make_shared<MemoryPlayerPrefsStore>(), std::move(secrets));
}

bool PlayerPrefs::IsInstalled() {
    return Current().store != nullptr;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Stores, "platform.PlayerPrefs",
                                              [] { Current() = {}; }};
}  // namespace

PlayerPrefsStore& PlayerPrefs::Store() {
    Installation& current = Current();
    if (!current.store) throw std::logic_error("no device preferences store is installed on this thread");
    return *current.store;
}

const PrefsSecrets& PlayerPrefs::Secrets() {
    Installation& current = Current();
    if (!current.store) throw std::logic_error("no device preferences store is installed on this thread");
    // The result is cached, so later calls see the same values. The returned reference lasts only
    // until this thread's installation is replaced or reset.
    if (!current.secrets) {
        current.secrets = current.secretsFolder ? PrefsSecrets::LoadOrCreate(*current.secretsFolder)
                                                : PrefsSecrets::Generate();
    }
    return *current.secrets;
}

uint64_t PlayerPrefs::InstallationId() {
    return Current().id;
}

}  // namespace platform
