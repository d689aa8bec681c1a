#pragma once
// A minimal first-time tutorial for the game page until the tutorial popup of the shell exists:
// it holds game time while open; closing it clears the first-tutorial flag and lets the game show
// its numbers.
#include "platform/ui/Node.h"

class InGame_Ui;

class TutorialPopupPlaceholder final : public platform::Component {
public:
    static TutorialPopupPlaceholder& Build(platform::Node& parent);

    void Open(InGame_Ui& inGameUi);
    bool IsOpen() const { return _open; }
    void OnBtnClose();
    void OnBackKey() { OnBtnClose(); }

private:
    InGame_Ui* _inGameUi = nullptr;
    bool _open = false;
    bool _pausedTime = false;
};
