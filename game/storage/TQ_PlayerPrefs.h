#pragma once
// The game's protected store for values the player must neither read nor alter: best records,
// their day and week markers, the play counters and the tutorial flag. Plain settings go to
// platform::PlayerPrefs directly.
#include <string_view>

#include "VorbelSDK.Runtime/Storage/ProtectedPrefsFacade.h"

class TQ_PlayerPrefs : public VorbelGames::Utility::ProtectedPrefsFacade<TQ_PlayerPrefs> {
public:
    static constexpr int mKeySize = VorbelGames::Utility::ProtectedRecordCodec::KEY_SIZE;
    static constexpr int mBlockSize = VorbelGames::Utility::ProtectedRecordCodec::BLOCK_SIZE;
    static constexpr size_t mHashLen = VorbelGames::Utility::ProtectedRecordCodec::HASH_LEN;
    // The stored-name prefix; empty in this game.
    static constexpr std::string_view mUserID = "";
    static std::string_view NamePrefix() { return mUserID; }
};
