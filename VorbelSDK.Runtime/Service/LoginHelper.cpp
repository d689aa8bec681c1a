/*
 * Holds the player's identifier in a string of the calling thread and keeps it, with the login
 * state, in the encrypted preferences. LoadUID fills the string from the store or from the
 * caller's default, and UID then answers from memory alone, so before LoadUID or SetNewUID it
 * gives an empty text. The login state has no copy in memory: State reads the store on each call.
 */
#include "VorbelSDK.Runtime/Service/LoginHelper.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Storage/EncryptedPlayerPrefs.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"

namespace VorbelGames {
namespace {

using Logging::Log;
using Utility::EncryptedPlayerPrefs;

constexpr std::string_view CATEGORY = "LoginHelper";

std::string& UniqueId() {
    thread_local std::string uniqueId;
    return uniqueId;
}

}  // namespace

const std::string& LoginHelper::UID() {
    return UniqueId();
}

LoginState LoginHelper::State() {
    return static_cast<LoginState>(EncryptedPlayerPrefs::GetInt(KEY_LOGIN_STATE, 0));
}

void LoginHelper::LoadUID(const std::string& defaultId) {
    // The protected store reads an empty or damaged record as the default, so presence is asked
    // of the device store: an entry that is there but reads empty is a broken identifier.
    const bool stored = platform::PlayerPrefs::HasKey(EncryptedPlayerPrefs::StoredName(KEY_UNIQUE_ID));
    std::string id = stored ? EncryptedPlayerPrefs::GetSecurityValue(KEY_UNIQUE_ID) : defaultId;
    if (id.empty()) {
        id = defaultId;
        Log::Warning(CATEGORY, "기존에 저장된 UID가 잘못되어 기본값(" + defaultId + ")으로 설정되었다.");
    }
    UniqueId() = id;
    Log::Verbose(CATEGORY, "Loaded Uid : " + id);
}

bool LoginHelper::SetNewUID(const std::string& id) {
    Log::Verbose(CATEGORY, "SetNewUID = " + id);
    UniqueId() = id;
    EncryptedPlayerPrefs::SetString(KEY_UNIQUE_ID, id);
    return EncryptedPlayerPrefs::Save();
}

bool LoginHelper::DeleteUID() {
    UniqueId().clear();
    // Overwrites the record with empty text instead of removing its name, so a later LoadUID finds
    // the entry, reads it as empty and takes the default with a warning.
    EncryptedPlayerPrefs::SetString(KEY_UNIQUE_ID, "");
    return EncryptedPlayerPrefs::Save();
}

bool LoginHelper::SetLoginState(LoginState state) {
    EncryptedPlayerPrefs::SetInt(KEY_LOGIN_STATE, static_cast<int32_t>(state));
    return EncryptedPlayerPrefs::Save();
}

namespace {
// This reset entry clears the identifier in memory and leaves the stored record alone.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.LoginHelper",
                                              [] { UniqueId().clear(); }};
}  // namespace

}  // namespace VorbelGames
