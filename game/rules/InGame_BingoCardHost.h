#pragma once
// What the cards ask of the game around them: the controller's state, the ball feed's speed
// bonus, the items, the running score, game-time delays and the sounds, haptics and effects that
// belong to a mark or a bingo call. The in-game controller implements it; headless drivers and
// tests implement it with the parts they need.
#include <cstdint>
#include <functional>
#include <string_view>

#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_eInGameStatus.h"

class InGame_BingoCard;

class InGame_BingoCardHost {
public:
    virtual ~InGame_BingoCardHost() = default;

    // Marks and bingo calls count only in Play.
    virtual TQ::eInGameStatus GetStatus() const = 0;

    // The ball feed's bonus for a correct mark of `number`: it looks for the ball in view, adds
    // the bonus to totalSpeedScore, stops that ball's timer (a ball pays once), plays the type's
    // sound and offers the item gauge the type's share. (0, 0) when no such ball is in view.
    virtual SpeedBonus GetSpeedBonus(int32_t number) = 0;

    // The running score's single entry point (pop-up, then playScore, never below 0).
    virtual void AddPlayScore(int32_t add, int32_t speedBonusType) = 0;

    // Every card in play is covered: the game ends as cleared.
    virtual void SetGameClear() = 0;

    // The card's cover-all: its points follow once the cover-all animation has started.
    virtual void OnCoverAll(const InGame_BingoCard& /*card*/) {}

    // Runs `work` after `seconds` of game time (0: on the next frame). Work of a card that was
    // set up again in the meantime is dropped by the card itself.
    virtual void Delay(float seconds, std::function<void()> work) = 0;

    // Items. The cannon's aim blocks presses; a held free mark turns a press into a free mark;
    // the wind item counts correct marks of the newest ball.
    virtual bool IsCannonAiming() const { return false; }
    virtual int32_t GetFreeMarkingCount() const { return 0; }
    virtual void UseFreeMarking() {}
    virtual void OnCorrectMark(int32_t /*number*/) {}
    virtual void SetItemInteractableForAllMarked() {}

    // Presentation that goes with the rules; names are the sound groups and haptic presets.
    virtual void PlaySound(std::string_view /*name*/) {}
    virtual void StopSound(std::string_view /*name*/) {}
    virtual void PlayHaptic(std::string_view /*name*/) {}
    virtual void PlayThemeShake() {}
    // The add-bingo pop-up of a call that did not cover the card; 0 shows the no-bingo face.
    virtual void ShowAddBingoPopup(const InGame_BingoCard& /*card*/, int32_t /*lines*/) {}
};
