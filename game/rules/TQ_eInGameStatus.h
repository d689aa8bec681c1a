#pragma once
// The state of the in-game controller.
#include <cstdint>
#include <string>

namespace TQ {

enum class eInGameStatus : int32_t {
    Tutorial = 0,
    ShowNumbers = 1,
    Luck = 2,
    Start = 3,
    Play = 4,
    AllGeneratedBingoBall_Wait = 5,
    GameOver = 6,
    Result = 7,
};

std::string ToName(eInGameStatus value);

}  // namespace TQ
