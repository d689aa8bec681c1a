#pragma once
// The service SDK's protected store (login state, user identifier). It shares the game's
// configuration, so with both name prefixes empty a value written through either store reads back
// through the other.
#include <string_view>

#include "VorbelSDK.Runtime/Storage/ProtectedPrefsFacade.h"

namespace VorbelGames::Utility {

class EncryptedPlayerPrefs : public ProtectedPrefsFacade<EncryptedPlayerPrefs> {
public:
    // The stored-name prefix; empty in this build.
    static constexpr std::string_view UniqueId = "";
    static std::string_view NamePrefix() { return UniqueId; }
};

}  // namespace VorbelGames::Utility
