#pragma once
// The result as the game view shows it until the result panel with its submission exists: the
// final score broken into its parts, composed by the scoring rules, on a panel over the game.
#include <array>

#include "game/play/InGame_ResultView.h"
#include "game/rules/TQ_Score.h"
#include "platform/ui/Node.h"

namespace platform {
class Text;
}

class InGame_ResultSummary final : public platform::Component, public InGame_ResultView {
public:
    struct Parts {
        platform::Node* panel = nullptr;
        platform::Text* textTotalScore = nullptr;
        platform::Text* textMarkingScore = nullptr;
        platform::Text* textSpeedScore = nullptr;
        platform::Text* textLuckScore = nullptr;
        platform::Text* textBingoScore = nullptr;
        platform::Text* textCoverallTimeScore = nullptr;
        platform::Text* textPenaltyScore = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    void Init(InGame_Ui& inGameUi) override;
    void SetResult(bool isClear) override;

    bool IsShown() const;
    bool HasResult() const { return _hasResult; }
    const FinalScore& GetFinalScore() const { return _score; }

private:
    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    FinalScore _score;
    bool _hasResult = false;
};
