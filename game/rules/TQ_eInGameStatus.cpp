/*
 * Gives each in-game status its enumerator's name as text.
 */
#include "game/rules/TQ_eInGameStatus.h"

std::string TQ::ToName(eInGameStatus value) {
    switch (value) {
        case eInGameStatus::Tutorial:
            return "Tutorial";
        case eInGameStatus::ShowNumbers:
            return "ShowNumbers";
        case eInGameStatus::Luck:
            return "Luck";
        case eInGameStatus::Start:
            return "Start";
        case eInGameStatus::Play:
            return "Play";
        case eInGameStatus::AllGeneratedBingoBall_Wait:
            return "AllGeneratedBingoBall_Wait";
        case eInGameStatus::GameOver:
            return "GameOver";
        case eInGameStatus::Result:
            return "Result";
    }
    // Reached only by a value outside the enumerators, which is shown as its number. Having no
    // default case lets compilers warn about an unhandled status.
    return std::to_string(static_cast<int32_t>(value));
}
