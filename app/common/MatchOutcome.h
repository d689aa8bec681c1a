#pragma once
// What one played match comes to, as the front ends report it.
#include <cstdint>
#include <string>

#include "game/rules/TQ_Score.h"

namespace app {

struct MatchOutcome {
    uint64_t seed = 0;
    bool ok = false;        // false: the match could not be played to its end (see error)
    std::string error;
    std::string endReason;  // "timeover", "cleared" or "quit"
    FinalScore score;
    long frames = 0;        // frames run until control went back to the platform
};

}  // namespace app
