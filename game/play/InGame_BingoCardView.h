#pragma once
// The view of one card: the letter header, the 25 cell views, the card's bingo button with its
// ready-bingo indicator and the cover-all animation. It observes the rules' card and sends the
// player's presses to the in-game controller.
#include <array>
#include <cstdint>

#include "game/rules/InGame_BingoCard.h"
#include "game/rules/InGame_BingoCardListener.h"
#include "platform/ui/Node.h"

namespace platform {
class Button;
}
class InGame_BingoCardNumberView;
class InGame_Ui;

class InGame_BingoCardView final : public platform::Component, public InGame_BingoCardListener {
public:
    static constexpr float COVERALL_TIME = 0.8f;

    struct Parts {
        std::array<InGame_BingoCardNumberView*, InGame_BingoCard::CELL_COUNT> cells{};
        platform::Button* btnBingo = nullptr;
        platform::Node* bingoButtonImage = nullptr;
        platform::Node* readyBingo = nullptr;
        platform::Node* coverallAni = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Observes card `index` of the controller's cards; presses go to the controller.
    void Bind(InGame_Ui& inGameUi, int32_t index);
    int32_t GetIndex() const { return _index; }
    InGame_BingoCard* GetCard() const;

    // ---- InGame_BingoCardListener ----
    void OnCellChanged(const InGame_BingoCardNumber& cell) override;
    void OnCellShown(const InGame_BingoCardNumber& cell) override;
    void OnCellMarked(const InGame_BingoCardNumber& cell) override;
    void OnCellBingo(const InGame_BingoCardNumber& cell) override;
    void OnCellWrongTouch(const InGame_BingoCardNumber& cell) override;
    void OnCellLuckReveal(const InGame_BingoCardNumber& cell) override;
    void OnCardChanged(const InGame_BingoCard& card) override;
    void OnCoverallAni(const InGame_BingoCard& card) override;

    bool IsInView() const;

protected:
    void OnDestroy() override;

private:
    InGame_BingoCardNumberView* ViewOf(const InGame_BingoCardNumber& cell) const;

    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    int32_t _index = -1;
    platform::Vector2 _viewPosition;
};
