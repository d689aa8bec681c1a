/*
 * Answers the compound queries from the view's single-item ones, so a view that overrides none of
 * them still gets masks, at 25 Cell calls each, and button places.
 */
#include "game/bots/BotView.h"

#include <cmath>

namespace bots {

uint32_t BotView::MarkedCells(int32_t card) const {
    uint32_t mask = 0;
    for (int32_t i = 0; i < CELL_COUNT; ++i)
        if (Cell(card, i).marked) mask |= 1u << i;
    return mask;
}

uint32_t BotView::CalledUnmarkedCells(int32_t card) const {
    uint32_t mask = 0;
    for (int32_t i = 0; i < CELL_COUNT; ++i) {
        const CellView cell = Cell(card, i);
        // The test for a negative number leaves out the free centre, which holds -1. If only cells
        // 3 and 7 qualify, the mask is 8 + 128 = 136.
        if (!cell.marked && cell.number >= 0 && IsCalled(cell.number)) mask |= 1u << i;
    }
    return mask;
}

std::optional<Target> BotView::ButtonTarget(Button button) const {
    switch (button) {
        case Button::TutorialNext:
            return TutorialNextButton();
        case Button::Pause:
            return PauseButton();
        case Button::Resume:
            return ResumeButton();
        case Button::Submit:
            return SubmitButton();
        case Button::CardSwitch:
            return CardSwitchButton();
        case Button::BingoInView:
            return BingoButton(CardInView());
        case Button::CannonFire:
            return CannonFireButton();
    }
    // Reached only by a value outside the enum, since every named button returns above.
    return std::nullopt;
}

std::vector<ItemSlotView> BotView::ItemSlots() const {
    std::vector<ItemSlotView> slots;
    const std::vector<Game_Enum::eItemType>& items = ItemSlotItems();
    // The slot's index in the item list is also the index its target is asked by.
    for (size_t k = 0; k < items.size(); ++k) slots.push_back({items[k], ItemSlotTarget(k)});
    return slots;
}

}  // namespace bots
