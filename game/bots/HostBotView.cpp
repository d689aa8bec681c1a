#include "game/bots/HostBotView.h"

#include "game/play/InGame_Ui.h"
#include "game/play/MatchHost.h"
#include <algorithm>
#include <cmath>

#include "platform/core/MainLoop.h"
#include "platform/ui/Screen.h"

namespace bots {

HostBotView::HostBotView(const MatchHost& host, platform::MainLoop& loop)
    : _host(host), _time(loop.GetTime()), _startRealTime(loop.GetTime().unscaledTime) {}

std::optional<Target> HostBotView::TargetOf(const platform::Node* node) {
    if (!node || node->IsDestroyed() || !node->activeInHierarchy()) return std::nullopt;
    const auto corners = node->Transform().GetWorldCorners();
    const Vector2 lo = corners[0], hi = corners[2];
    return Target{(lo + hi) / 2, {std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)}};
}

long HostBotView::Frame() const { return _time.frameCount; }

double HostBotView::RealTime() const {
    return _time.unscaledTime - _startRealTime;
}

Vector2 HostBotView::ScreenSize() const { return platform::Screen::size(); }

void HostBotView::OnBall(int32_t number) {
    _balls.push_back(number);
    if (number >= 0 && number < static_cast<int32_t>(_called.size())) _called[static_cast<size_t>(number)] = true;
}

bool HostBotView::IsCalled(int32_t number) const {
    return number >= 0 && number < static_cast<int32_t>(_called.size()) && _called[static_cast<size_t>(number)];
}

CellView HostBotView::Cell(int32_t card, int32_t listIndex) const {
    return _cells[static_cast<size_t>(card)][static_cast<size_t>(listIndex)];
}

uint32_t HostBotView::ClaimedLines(int32_t card) const { return _claimed[static_cast<size_t>(card)]; }

std::optional<Target> HostBotView::BingoButton(int32_t card) const { return _bingo[static_cast<size_t>(card)]; }

void HostBotView::Refresh() {
    _tutorial = TargetOf(_host.FindActive(TUTORIAL_BUTTON));
    _resume = TargetOf(_host.FindActive(RESUME_BUTTON));
    _quit = TargetOf(_host.FindActive(QUIT_BUTTON));
    _submit = TargetOf(_host.FindActive(SUBMIT_BUTTON));
    if (!_host.HasGame()) return;
    _status = _host.GetStatus();
    _pause = TargetOf(_host.PauseButton());
    _switch = TargetOf(_host.CardChangeButton());

    _cardCount = 1;
    for (const MatchCellView& c : _host.Cells()) {
        if (c.card < 0 || c.card > 1 || c.index < 0 || c.index >= CELL_COUNT) continue;
        _cardCount = std::max(_cardCount, c.card + 1);
        if (c.inView) _inView = c.card;
        CellView& cell = _cells[static_cast<size_t>(c.card)][static_cast<size_t>(c.index)];
        cell.number = c.number;
        cell.marked = c.marked;
        cell.luck = c.luck;
        cell.target = c.inView ? TargetOf(c.node) : std::nullopt;
    }
    const InGame_Ui& game = _host.Game();
    for (int32_t card = 0; card < 2; ++card) {
        uint32_t claimed = 0;
        for (int32_t line : game.bingoCardInfo.bingoCards[static_cast<size_t>(card)].bingoLinkedList) claimed |= 1u << line;
        _claimed[static_cast<size_t>(card)] = claimed;
        _bingo[static_cast<size_t>(card)] = card == _inView ? TargetOf(_host.BingoButton(card)) : std::nullopt;
    }
    const auto nodes = _host.ItemSlots();
    const auto types = _host.ItemSlotTypes();
    _slots.clear();
    for (size_t k = 0; k < nodes.size(); ++k)
        _slots.push_back({k < types.size() ? types[k] : Game_Enum::eItemType::None, TargetOf(nodes[k])});
}

}  // namespace bots
