/*
 * Lets the result panel work against the abstract host, while only the implementation file needs
 * the full controller type.
 */
#pragma once
// The in-game controller as the result panel's host.
#include "game/play/result/InGame_ResultHost.h"

class InGame_Ui;

class InGame_UiResultHost final : public InGame_ResultHost {
public:
    explicit InGame_UiResultHost(InGame_Ui& inGameUi) : _inGameUi(inGameUi) {}

    FinalScore ComputeFinalScore() const override;
    void SetTimeWarning(bool on) override;
    void DespawnBallsAndBoard() override;
    void ShowBlackCover() override;
    std::string ReceiptText() const override;

private:
    // Held by reference and not owned: the controller must outlive this host.
    InGame_Ui& _inGameUi;
};
