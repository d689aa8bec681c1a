/*
 * Plays like one person with one finger: a look at the board ends in at most one tap. Act runs
 * Look, which takes in new balls and then tries screens, selection, bingo, marking, card switch
 * and items in that order, stopping at the first step that claims the look. Delays live in
 * optional timers, drawn once when their reason is first seen and cleared once used or outdated.
 * Wake reads what Act stored, so it has to follow Act while the view is still alive. All chances
 * come from one generator, so adding or reordering a draw changes every later choice for a given
 * seed.
 */
#include "game/bots/HumanBot.h"

#include <algorithm>
#include <limits>

#include "game/bots/CardLines.h"

namespace bots {

void HumanBot::Act(const BotView& view, BotActions& actions) {
    const double now = view.RealTime();
    NotingActions noting(actions);
    Look(view, noting, now);
    _looked = {noting.acted, &view, now};
}

BotWake HumanBot::Wake() const {
    BotWake wake;
    // Asked right after the look: the view's version is still the one it saw.
    wake.version = _looked.view != nullptr ? _looked.view->Version() : 0;
    // _looked starts with tapped true, so a bot that has not acted yet asks for every frame.
    wake.everyFrame = _looked.tapped || wake.version == 0;
    wake.realTime = NextTimer(_looked.now);
    return wake;
}

double HumanBot::NextTimer(double now) const {
    double next = std::numeric_limits<double>::infinity();
    const auto consider = [&](double t) {
        // Timers already due are left out, as waking for them again would find the same view. With
        // now 10, a reaction due at 9.8, the finger busy until 10.2 and a scan at 14, the result
        // is 10.2; with nothing pending it is infinity.
        if (t > now) next = std::min(next, t);
    };
    consider(_busyUntil);
    consider(_nextScan);
    for (const std::optional<double>* timer :
         {&_bingoAt, &_wrongBingoAt, &_screenAt, &_itemAt, &_selectAt, &_switchAt})
        if (*timer) consider(**timer);
    for (const Noticed& n : _noticed) consider(n.due);
    return next;
}

void HumanBot::Look(const BotView& view, BotActions& actions, double now) {
    // Runs before the busy check, so a ball called while the finger is down starts its reaction
    // time at once and not after the tap gap.
    Watch(view, now);
    if (now < _busyUntil) return;
    if (HandleScreens(view, actions, now)) return;
    if (view.Status() != TQ::eInGameStatus::Play) return;
    if (HandleSelection(view, actions, now)) return;
    if (CallBingo(view, actions, now)) return;
    if (Mark(view, actions, now)) return;
    if (SwitchCard(view, actions, now)) return;
    UseItem(view, actions, now);
}

void HumanBot::Watch(const BotView& view, double now) {
    const auto& balls = view.CalledBalls();
    // _ballsSeen is the index of the next unread ball, so each call gets its miss roll exactly
    // once, however many arrived since the last look.
    for (; _ballsSeen < balls.size(); ++_ballsSeen) {
        const int32_t number = balls[_ballsSeen];
        if (_random.Chance(_habits.missChance)) {
            _missed.push_back(number);
        } else {
            _noticed.push_back({number, now + _random.Uniform(_habits.reactionMin, _habits.reactionMax)});
        }
        // Only one wrong call can be pending, and no chance is drawn while one is.
        if (!_wrongBingoAt && _random.Chance(_habits.wrongBingoChance))
            _wrongBingoAt = now + _random.Uniform(_habits.bingoDelayMin, _habits.bingoDelayMax);
    }
    // The first look only schedules a scan; -1 means none has been set yet.
    if (_nextScan < 0) _nextScan = now + _random.Uniform(_habits.scanMin, _habits.scanMax);
    if (now < _nextScan) return;
    _nextScan = now + _random.Uniform(_habits.scanMin, _habits.scanMax);
    // Each missed number gets one draw per scan. A found one moves to _noticed with a fresh
    // reaction time, the others wait for the next scan.
    std::erase_if(_missed, [&](int32_t number) {
        if (!_random.Chance(_habits.scanFindChance)) return false;
        _noticed.push_back({number, now + _random.Uniform(_habits.reactionMin, _habits.reactionMax)});
        return true;
    });
}

bool HumanBot::HandleScreens(const BotView& view, BotActions& actions, double now) {
    std::optional<Target> button;
    if (view.IsTutorialOpen()) {
        button = view.TutorialNextButton();
    } else if (view.IsPauseOpen()) {
        button = view.ResumeButton();
    } else {
        button = view.SubmitButton();
    }
    // An open tutorial or pause holds back play even while it offers no button; without either, a
    // missing submit button lets the look go on.
    if (!button) return view.IsTutorialOpen() || view.IsPauseOpen();
    if (DueAfter(_screenAt, now, _habits.screenDelayMin, _habits.screenDelayMax))
        TapNear(*button, actions, now);
    return true;
}

bool HumanBot::HandleSelection(const BotView& view, BotActions& actions, double now) {
    const SelectionKind kind = view.Selection();
    if (kind == SelectionKind::None) {
        _selectAt.reset();
        return false;
    }
    // Returning true while the delay runs keeps the later steps from tapping during a selection.
    if (!DueAfter(_selectAt, now, _habits.itemDelayMin, _habits.itemDelayMax)) return true;
    const int32_t card = view.CardInView();
    const auto offered = view.OfferedBalls();
    switch (kind) {
        case SelectionKind::FreeMarking:
            if (auto cell = CardLines::BestCellToMark(view, card))
                if (auto target = view.CellTarget(card, *cell)) TapNear(*target, actions, now);
            break;
        case SelectionKind::GoldenBall:
            if (!offered.empty())
                TapNear(offered[static_cast<size_t>(_random.Range(0, static_cast<int32_t>(offered.size())))]
                            .target,
                        actions, now);
            break;
        case SelectionKind::Joker: {
            if (offered.empty()) break;
            // The wish is drawn first, then the first ball that fits it is taken. If no ball fits,
            // say a right one is wanted and none has an open cell, the first on offer is tapped.
            const bool wantRight = _random.Chance(_habits.jokerRightChance);
            const auto it = std::find_if(offered.begin(), offered.end(), [&](const OfferedBall& b) {
                return CardLines::HasOpenCell(view, b.number) == wantRight;
            });
            TapNear(it != offered.end() ? it->target : offered.front().target, actions, now);
            break;
        }
        case SelectionKind::Cannon:
            if (auto fire = view.CannonFireButton()) TapNear(*fire, actions, now);
            break;
        case SelectionKind::None:
            break;
    }
    return true;
}

bool HumanBot::CallBingo(const BotView& view, BotActions& actions, double now) {
    const int32_t card = view.CardInView();
    const auto button = view.BingoButton(card);
    if (!button) return false;
    if (CardLines::OpenLines(view, card) != 0) {
        // False while waiting lets marking go on in the meantime. A tap made then clears _bingoAt
        // through TapNear, so the delay is drawn again afterwards.
        if (!DueAfter(_bingoAt, now, _habits.bingoDelayMin, _habits.bingoDelayMax)) return false;
        TapNear(*button, actions, now);
        return true;
    }
    _bingoAt.reset();
    // Reached only without an open line, so a planned wrong call that comes due while a line is
    // open stays pending until the line is gone.
    if (_wrongBingoAt && now >= *_wrongBingoAt) {
        _wrongBingoAt.reset();
        TapNear(*button, actions, now);
        return true;
    }
    return false;
}

bool HumanBot::Mark(const BotView& view, BotActions& actions, double now) {
    // Numbers leave the list when no open cell is left for them, not when tapped, so a tap that
    // went astray is tried again after the tap gap.
    std::erase_if(_noticed, [&](const Noticed& n) { return IsDone(view, n.number); });
    const int32_t card = view.CardInView();
    for (const Noticed& n : _noticed) {
        if (n.due > now) continue;
        for (int32_t i = 0; i < BotView::CELL_COUNT; ++i) {
            const CellView cell = view.Cell(card, i);
            if (cell.number != n.number || cell.marked || !cell.inView) continue;
            // The other cell may turn out to be marked or without a target; the tap then goes to
            // the right cell after all.
            if (_random.Chance(_habits.wrongTapChance)) {
                const int32_t other = _random.Range(0, BotView::CELL_COUNT);
                const auto wrong =
                    view.Cell(card, other).marked ? std::nullopt : view.CellTarget(card, other);
                if (wrong) {
                    TapNear(*wrong, actions, now);
                    return true;
                }
            }
            const auto target = view.CellTarget(card, i);
            if (!target) continue;
            TapNear(*target, actions, now);
            return true;
        }
    }
    return false;
}

bool HumanBot::SwitchCard(const BotView& view, BotActions& actions, double now) {
    if (view.CardCount() < 2) return false;
    // Cards are numbered 0 and 1, so this gives the one out of view.
    const int32_t other = 1 - view.CardInView();
    const bool worth = IsDueOnCard(view, other, now) || CardLines::OpenLines(view, other) != 0;
    // Due work on the card in view comes first, and dropping the timer gives the next reason to
    // switch its own delay.
    if (!worth || IsDueOnCard(view, view.CardInView(), now)) {
        _switchAt.reset();
        return false;
    }
    const auto button = view.CardSwitchButton();
    if (!button || !DueAfter(_switchAt, now, _habits.tapGapMin, _habits.reactionMax)) return false;
    _switchAt.reset();
    TapNear(*button, actions, now);
    return true;
}

bool HumanBot::UseItem(const BotView& view, BotActions& actions, double now) {
    const auto& items = view.ItemSlotItems();
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k] == Game_Enum::eItemType::None) continue;
        const auto target = view.ItemSlotTarget(k);
        if (!target) continue;
        // One timer serves all slots: the delay counts from the first usable item seen, and the
        // lowest such slot is used when it ends.
        if (!DueAfter(_itemAt, now, _habits.itemDelayMin, _habits.itemDelayMax)) return false;
        _itemAt.reset();
        TapNear(*target, actions, now);
        return true;
    }
    // No usable item is left, so the next one granted starts a new delay.
    _itemAt.reset();
    return false;
}

void HumanBot::TapNear(const Target& target, BotActions& actions, double now) {
    // One draw per statement: the order of a call's arguments is the compiler's choice. The hold is
    // drawn first, the order the recorded matches were played in.
    const int32_t holdFrames = _random.Range(_habits.holdMin, _habits.holdMax + 1);
    const Vector2 point = _random.PointNear(target.centre, target.size, _habits.aimShare);
    actions.Tap(point, holdFrames);
    // The finger is down for a few frames and then moves on; the screen it answers may change.
    _busyUntil = now + _random.Uniform(_habits.tapGapMin, _habits.tapGapMax);
    // _itemAt and _switchAt are not cleared here; UseItem and SwitchCard do that themselves before
    // they tap.
    _screenAt.reset();
    _selectAt.reset();
    _bingoAt.reset();
}

bool HumanBot::DueAfter(std::optional<double>& timer, double now, double min, double max) {
    // Draws only when the timer is empty, so repeated calls keep the same moment: first asked at
    // 10 with a draw of 0.9, it is due from 10.9 on. It stays due until someone resets it.
    if (!timer) timer = now + _random.Uniform(min, max);
    return now >= *timer;
}

bool HumanBot::IsDone(const BotView& view, int32_t number) const {
    return !CardLines::HasOpenCell(view, number);
}

// Does not ask whether a cell is in view, since SwitchCard also uses it for the hidden card.
// Numbers still within their reaction time don't count.
bool HumanBot::IsDueOnCard(const BotView& view, int32_t card, double now) const {
    for (const Noticed& n : _noticed) {
        if (n.due > now) continue;
        for (int32_t i = 0; i < BotView::CELL_COUNT; ++i) {
            const CellView cell = view.Cell(card, i);
            if (cell.number == n.number && !cell.marked) return true;
        }
    }
    return false;
}

}  // namespace bots
