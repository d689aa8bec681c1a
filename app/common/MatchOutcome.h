#pragma once
// What one played match comes to, as the front ends report it.
#include <cstdint>
#include <string>

#include "app/common/AppOptions.h"
#include "game/rules/TQ_Score.h"

namespace app {

// What the match's events add up to, beside the final score (see MatchCounter).
struct MatchCounts {
    int32_t balls = 0;      // balls called
    int32_t marks = 0;      // correct marks of every kind
    int32_t itemMarks = 0;  // of those, made by an item (free, golden ball, joker, cannon)
    int32_t wrongMarks = 0;
    int32_t bingoCalls = 0;   // calls that claimed at least one line
    int32_t lines = 0;        // lines those calls claimed
    int32_t wrongBingos = 0;  // calls that claimed none
    int32_t itemsGranted = 0;
    int32_t itemsUsed = 0;
    double feverSeconds = 0;  // game seconds from the fever's start to the end of play; 0 without one
};

// What lets anyone check the match: its parameters as given, the build, and the digests of the deal
// and of the ball order (SHA-256, 64 hexadecimal digits). Empty when the game never set up.
struct MatchReceipt {
    GameParamList params;
    std::string version;
    std::string deal;
    std::string balls;
};

struct MatchOutcome {
    uint64_t seed = 0;
    bool ok = false;  // false: the match could not be played to its end (see error)
    std::string error;
    std::string endReason;  // "timeover", "cleared" or "quit"
    FinalScore score;
    long frames = 0;  // frames run until control went back to the platform
    MatchCounts counts;
    MatchReceipt receipt;
};

}  // namespace app
