#pragma once
// The fever rule: the gauge fills with running play time (12 points a second) and with item use;
// once full, fever starts and lasts to the end of the game (the balls then come at half the
// interval, see InGame_MatchCore::SetNextBingoBallTime). One card fills at 1000 points, two at 1350.
#include "game/rules/Game_Enum.h"

class InGame_FeverGauge {
public:
    // The gain per second of running play; the same number as ADD_FEVER_FOR_SECOND, kept here
    // as the step's own.
    static constexpr float FEVER_PER_SECOND = 12.0f;

    bool isFever = false;
    float maxFever = 0;
    float nowFever = 0;

    // Empty, no fever, the size for the card count.
    void Init(Game_Enum::ePlayCardType cards);
    // Adds `amount` unless fever runs; true when this filled the gauge (fever starts now).
    bool Add(float amount);
    // The gauge's share of full, 0 … (a hair above) 1.
    float Ratio() const { return maxFever > 0 ? nowFever / maxFever : 0.0f; }
    void Start() { isFever = true; }
    void Stop();
};
