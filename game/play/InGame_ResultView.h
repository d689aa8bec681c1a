#pragma once
// The result panel as the in-game controller drives it: set up at every game start, shown at
// Result. The panel of the game (breakdown, count-up, submission, best records) implements it;
// until then InGame_ResultSummary shows the final total.
class InGame_Ui;

class InGame_ResultView {
public:
    virtual ~InGame_ResultView() = default;
    // At match start: links the controller, hides the panel.
    virtual void Init(InGame_Ui& inGameUi) = 0;
    // At Result: shows the result and starts whatever follows it (the argument is not used).
    virtual void SetResult(bool isClear) = 0;
};
