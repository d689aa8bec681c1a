/*
 * Passes the result panel's requests on to the in-game controller and keeps no state of its own,
 * so each answer reflects the controller at the moment of the call.
 */
#include "game/play/result/InGame_UiResultHost.h"

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Receipt.h"
#include "game/play/InGame_Ui.h"

FinalScore InGame_UiResultHost::ComputeFinalScore() const {
    return _inGameUi.ComputeFinalScore();
}

void InGame_UiResultHost::SetTimeWarning(bool on) {
    _inGameUi.SetTimeWarning(on);
}

void InGame_UiResultHost::DespawnBallsAndBoard() {
    // The two displays are checked separately, so a missing one does not keep the other from being
    // emptied.
    if (_inGameUi.bingoBallInfo != nullptr) _inGameUi.bingoBallInfo->DespawnAllBingoBall();
    if (_inGameUi.generatedNumberInfo != nullptr) _inGameUi.generatedNumberInfo->DespawnAll();
}

void InGame_UiResultHost::ShowBlackCover() {
    if (platform::Node* cover = _inGameUi.GetParts().blackCover) cover->SetActive(true);
}

std::string InGame_UiResultHost::ReceiptText() const {
    return InGame_Receipt::ResultText(_inGameUi.Core());
}
