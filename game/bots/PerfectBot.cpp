#include "game/bots/PerfectBot.h"

#include "game/bots/CardLines.h"

#include <algorithm>
#include <array>
#include <bit>

namespace bots {

namespace {

// How many cells of the cards in play a golden-ball number would mark, luck cells counting ten.
int32_t GoldenValue(const BotView& view, int32_t number) {
    int32_t value = 0;
    for (int32_t card = 0; card < view.CardCount(); ++card)
        for (int32_t i = 0; i < BotView::CELL_COUNT; ++i) {
            const CellView cell = view.Cell(card, i);
            if (cell.number == number && !cell.marked) value += cell.luck ? 10 : 1;
        }
    return value;
}

bool TapIf(const std::optional<Target>& target, BotActions& actions) {
    if (!target) return false;
    actions.Tap(target->centre);
    return true;
}

}  // namespace

void PerfectBot::Act(const BotView& view, BotActions& actions) {
    const Sight sight{view.Version(), view.RemainTime() > HOLD_TARGETED_ITEMS_UNTIL};
    if (sight.version != 0 && sight == _seen && !_actedOnIt && view.Frame() < _aimFrame) return;
    NotingActions noting(actions);
    _aimFrame = std::numeric_limits<long>::max();
    Decide(view, noting, _aimFrame);
    _seen = sight;
    _actedOnIt = noting.acted;
}

BotWake PerfectBot::Wake() const {
    BotWake wake;
    wake.everyFrame = _seen.version == 0 || _actedOnIt;
    wake.version = _seen.version;
    wake.remainLimit = HOLD_TARGETED_ITEMS_UNTIL;
    wake.remainAbove = _seen.holding;
    wake.frame = _aimFrame;
    return wake;
}

void PerfectBot::Decide(const BotView& view, BotActions& actions, long& aimFrame) {
    if (HandleScreens(view, actions)) return;
    if (view.Status() != TQ::eInGameStatus::Play) return;
    if (HandleSelection(view, actions, aimFrame)) return;
    const int32_t inView = view.CardInView();
    if (MarkAndCall(view, actions, inView)) return;
    if (view.CardCount() > 1 && HasWork(view, 1 - inView) && TapIf(view.CardSwitchButton(), actions)) return;
    UseItem(view, actions);
}

bool PerfectBot::HandleScreens(const BotView& view, BotActions& actions) {
    if (view.IsTutorialOpen()) return TapIf(view.TutorialNextButton(), actions);
    if (view.IsPauseOpen()) return TapIf(view.ResumeButton(), actions);
    return TapIf(view.SubmitButton(), actions);
}

bool PerfectBot::HandleSelection(const BotView& view, BotActions& actions, long& aimFrame) {
    switch (view.Selection()) {
        case SelectionKind::None:
            return false;
        case SelectionKind::FreeMarking: {
            const int32_t card = view.CardInView();
            if (auto cell = CardLines::BestCellToMark(view, card))
                TapIf(view.CellTarget(card, *cell), actions);
            return true;
        }
        case SelectionKind::GoldenBall: {
            const OfferedBall* best = nullptr;
            int32_t bestValue = -1;
            const auto offered = view.OfferedBalls();
            for (const auto& ball : offered) {
                const int32_t value = GoldenValue(view, ball.number);
                if (value > bestValue) {
                    bestValue = value;
                    best = &ball;
                }
            }
            if (best) actions.Tap(best->target.centre);
            return true;
        }
        case SelectionKind::Joker: {
            const auto offered = view.OfferedBalls();
            for (const auto& ball : offered)
                if (CardLines::HasOpenCell(view, ball.number)) {
                    actions.Tap(ball.target.centre);
                    return true;
                }
            if (!offered.empty()) actions.Tap(offered.front().target.centre);
            return true;
        }
        case SelectionKind::Cannon:
            Aim(view, actions, aimFrame);
            return true;
    }
    return false;
}

void PerfectBot::Aim(const BotView& view, BotActions& actions, long& aimFrame) {
    const auto marker = view.CannonMarker();
    const int32_t card = view.CardInView();
    if (!marker) {
        aimFrame = view.Frame() + 1;
        return;
    }
    // The open cells in view (CellTarget is none for a card out of view).
    std::array<Target, BotView::CELL_COUNT> open;
    size_t count = 0;
    constexpr uint32_t ALL_CELLS = (1u << BotView::CELL_COUNT) - 1u;
    for (uint32_t cells = ~view.MarkedCells(card) & ALL_CELLS; cells != 0; cells &= cells - 1)
        if (const auto target = view.CellTarget(card, std::countr_zero(cells))) open[count++] = *target;
    // Fire only with the marker well inside an open cell: it moves on while the tap travels to the
    // next frame.
    const auto wellInside = [&](Vector2 point) {
        return std::any_of(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(count),
                           [point](const Target& t) { return t.Contains(point, t.size.x * 0.2f); });
    };
    if (wellInside(*marker)) {
        TapIf(view.CannonFireButton(), actions);
        return;
    }
    // Nothing changes on the frames before the marker is next well inside one: look then (every
    // frame where the view cannot tell where the marker goes). Two seconds ahead at most.
    constexpr long LOOK_AHEAD = 120;
    const long now = view.Frame();
    for (long frame = now + 1; frame <= now + LOOK_AHEAD; ++frame) {
        const auto ahead = view.CannonMarkerAt(frame);
        if (!ahead || wellInside(*ahead)) {
            aimFrame = frame;
            return;
        }
    }
    aimFrame = now + LOOK_AHEAD;
}

bool PerfectBot::MarkAndCall(const BotView& view, BotActions& actions, int32_t card) {
    uint32_t tapped = 0;
    for (uint32_t open = view.CalledUnmarkedCells(card); open != 0; open &= open - 1) {
        const int32_t i = std::countr_zero(open);
        if (!view.Cell(card, i).inView || !TapIf(view.CellTarget(card, i), actions)) continue;
        tapped |= 1u << i;
    }
    // The marks land first in the next frame's input, so a call queued after them claims the
    // lines they complete.
    const bool call = CardLines::OpenLines(view, card, tapped) != 0 && TapIf(view.BingoButton(card), actions);
    return tapped != 0 || call;
}

bool PerfectBot::IsTargeted(Game_Enum::eItemType item) {
    using Item = Game_Enum::eItemType;
    return item == Item::Item_FreeMarking || item == Item::Item_GoldenBall || item == Item::Item_Joker ||
           item == Item::Item_Cannon;
}

bool PerfectBot::UseItem(const BotView& view, BotActions& actions) {
    const auto& items = view.ItemSlotItems();
    const bool slotFree = std::any_of(items.begin(), items.end(), [](Game_Enum::eItemType item) {
        return item == Game_Enum::eItemType::None;
    });
    // A cell an item marks early is often one whose ball comes later anyway, and the item is
    // spent for nothing; near the end few balls are left to come. So the targeted items wait
    // for the end, unless waiting would cost the gauge (with every slot full it fills no more).
    const bool holdTargeted = slotFree && view.RemainTime() > HOLD_TARGETED_ITEMS_UNTIL;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k] == Game_Enum::eItemType::None || (holdTargeted && IsTargeted(items[k]))) continue;
        if (TapIf(view.ItemSlotTarget(k), actions)) return true;
    }
    return false;
}

bool PerfectBot::HasWork(const BotView& view, int32_t card) {
    return CardLines::OpenLines(view, card) != 0 || view.CalledUnmarkedCells(card) != 0;
}

}  // namespace bots
