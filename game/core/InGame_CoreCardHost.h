#pragma once
// The cards' host with the core behind it and no view: what the in-game controller passes on to
// the core, without the sounds and effects. Core matches and the core's tests play through it.
#include <functional>
#include <utility>

#include "game/core/InGame_MatchCore.h"
#include "game/rules/InGame_BingoCardHost.h"

class InGame_CoreCardHost final : public InGame_BingoCardHost {
public:
    explicit InGame_CoreCardHost(InGame_MatchCore& core) : _core(core) {}
    TQ::eInGameStatus GetStatus() const override { return _core.GetStatus(); }
    SpeedBonus GetSpeedBonus(int32_t number) override { return _core.PaySpeedBonus(number); }
    void AddPlayScore(int32_t add, int32_t) override { _core.AddPlayScore(add); }
    void SetGameClear() override { _core.SetGameClear(); }
    void Delay(float seconds, std::function<void()> work) override { _core.Delay(seconds, std::move(work)); }
    bool IsCannonAiming() const override { return _core.IsCannonAiming(); }
    int32_t GetFreeMarkingCount() const override { return _core.GetFreeMarkingCount(); }
    void UseFreeMarking() override { _core.CheckUsingItem(); }
    void OnCorrectMark(int32_t number) override { _core.OnCorrectMark(number); }
    void SetItemInteractableForAllMarked() override { _core.SetItemInteractableForAllMarked(); }
    void OnCoverAll(const InGame_BingoCard& card) override { _core.QueueBingoPoints(card); }
    void ShowAddBingoPopup(const InGame_BingoCard& card, int32_t lines) override {
        if (lines > 0) _core.QueueBingoPoints(card);
    }

private:
    InGame_MatchCore& _core;
};
