#pragma once
// What the pause and tutorial popups ask of the in-game controller they are opened for. The game
// page passes it under "ingame_ui" as an InGameUiLink*; the in-game controller implements it.
#include "game/rules/TQ_Score.h"

class InGameUiLink {
public:
    virtual ~InGameUiLink() = default;
    // Play goes on (the pause popup's resume).
    virtual void ResumeInGame() = 0;
    // Play ends at once and the result follows: not cleared, over from the pause.
    virtual void GameOverFromPause() = 0;
    // The first tutorial has closed: the game shows its numbers.
    virtual void SetStateShowNumbers() = 0;
    // The score as it stands, as the in-game display and the result compute it.
    virtual FinalScore ComputeFinalScore() const = 0;
};
