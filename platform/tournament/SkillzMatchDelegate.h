#pragma once
// The callbacks through which the tournament platform drives the game.
#include "platform/tournament/SkillzTypes.h"

namespace platform::tournament {

class SkillzMatchDelegate {
public:
    virtual ~SkillzMatchDelegate() = default;
    virtual void OnMatchWillBegin(const Match& match) = 0;
    virtual void OnSkillzWillExit() = 0;
    virtual void OnProgressionRoomEnter() = 0;
};

}  // namespace platform::tournament
