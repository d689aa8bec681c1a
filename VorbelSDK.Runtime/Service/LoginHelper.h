#pragma once
// The player's unique identifier and login state. The identifier in memory is settled at each
// launch by LoadUID; only SetNewUID stores one. Both are kept in the SDK's encrypted preferences.
#include <cstdint>
#include <string>
#include <string_view>

namespace VorbelGames {

enum class LoginState : int32_t { None = 0, Guest = 1, PlatformAuth = 2 };

class LoginHelper {
public:
    static constexpr std::string_view KEY_UNIQUE_ID = "KEY_UNIQUE_ID";
    static constexpr std::string_view KEY_LOGIN_STATE = "KEY_LOGIN_STATE";

    static const std::string& UID();
    // The stored state (None when absent).
    static LoginState State();

    // The stored identifier, or `defaultId` when none is stored; a stored identifier that reads
    // empty (stored empty, damaged) also gives `defaultId`, with a warning. Stores nothing.
    static void LoadUID(const std::string& defaultId);
    // The setters write the encrypted store and flush it; false when the flush did not reach the
    // disk (the store has logged why).
    static bool SetNewUID(const std::string& id);
    static bool DeleteUID();
    static bool SetLoginState(LoginState state);

    static bool IsGuest() { return State() == LoginState::Guest; }
    static bool IsPlatformAuth() { return State() == LoginState::PlatformAuth; }
};

}  // namespace VorbelGames
