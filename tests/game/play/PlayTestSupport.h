#pragma once
// Small drivers for the play tests: step game time, wait for a state, and a player that presses
// through the screen like a person.
#include <map>
#include <string>

#include "game/host/MatchRig.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"

namespace PlayTest {

inline std::map<std::string, std::string> Params(int cards, int playTime, const std::string& ballTime = "2") {
    return {{"CardCount", std::to_string(cards)},
            {"PlayTime", std::to_string(playTime)},
            {"BingoBallTime", ballTime}};
}

inline MatchOptions Options(uint64_t seed, std::map<std::string, std::string> params = {},
                            InGame_MatchObserver* observer = nullptr) {
    MatchOptions o;
    o.seed = seed;
    o.gameParams = std::move(params);
    o.observer = observer;
    return o;
}

// Frames until the game reaches `status` (at most a game-length); true when it did.
inline bool RunToStatus(MatchRig& rig, TQ::eInGameStatus status, long maxFrames = 60L * 60 * 30) {
    return rig.RunUntil([&] { return rig.Host().HasGame() && rig.Host().GetStatus() == status; }, maxFrames);
}

inline void StepSeconds(MatchRig& rig, double seconds) {
    rig.Step(static_cast<long>(seconds / rig.Loop().FrameDelta() + 0.5));
}

// Presses what a quick player presses: each frame with nothing queued, the first called cell in
// view, the bingo button of a card with a line ready, or the card switch when the other card
// has something to mark. Returns true when it pressed something.
inline bool PressLikeAPlayer(MatchRig& rig) {
    if (!rig.Player().Idle() || !rig.Host().HasGame()) return false;
    MatchHost& host = rig.Host();
    if (host.GetStatus() != TQ::eInGameStatus::Play) return false;
    const InGame_Ui& game = host.Game();
    for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
        const InGame_BingoCard& card = game.bingoCardInfo.bingoCards[static_cast<size_t>(c)];
        if (card.IsActive() && card.GetLocalPositionX() == 0.0f && card.IsReadyBingoShown() &&
            card.IsBingoButtonShown()) {
            rig.Tap(*host.BingoButton(c));
            return true;
        }
    }
    bool elsewhere = false;
    for (const MatchCellView& cell : host.Cells()) {
        if (!cell.claimable) continue;
        if (cell.inView) {
            rig.Tap(*cell.node);
            return true;
        }
        elsewhere = true;
    }
    if (elsewhere && host.CardChangeButton() != nullptr && host.CardChangeButton()->activeInHierarchy()) {
        rig.Tap(*host.CardChangeButton());
        return true;
    }
    return false;
}

}  // namespace PlayTest
