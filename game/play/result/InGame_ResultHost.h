#pragma once
// What the result panel asks of the in-game controller around it.
#include <string>

#include "game/rules/TQ_Score.h"

class InGame_ResultHost {
public:
    virtual ~InGame_ResultHost() = default;
    // The final score of the game that just ended (parts, penalty, total, seconds played).
    virtual FinalScore ComputeFinalScore() const = 0;
    virtual void SetTimeWarning(bool on) = 0;
    // Every ball of the ball feed and every entry of the called-number board back to the pool.
    virtual void DespawnBallsAndBoard() = 0;
    // The full-screen cover shown while control goes back to the platform.
    virtual void ShowBlackCover() = 0;
    // The match's receipt in small text (seed, parameters, version, deal and ball digests); empty
    // when the host has none.
    virtual std::string ReceiptText() const { return {}; }
};
