/*
 * Keeps a snapshot of a hosted match and answers a bot's queries from it. Refresh points each
 * button, cell and slot at its current node and copies the match's state; Review then compares
 * what shows with the previous look and moves the version. Places on screen are left out of that
 * work: At finds one on the first query in a frame and keeps it until the frame count changes.
 * Balls come separately through OnBall, so the called numbers can grow between two refreshes.
 * Refresh has to run before a frame's queries, or they answer from the previous look.
 */
#include "game/bots/HostBotView.h"

#include <algorithm>
#include <cmath>
#include "game/host/MatchHost.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"

#include "platform/core/MainLoop.h"
#include "platform/ui/Node.h"
#include "platform/ui/Screen.h"

namespace bots {

// The first button wins when both are active; the result panel's is looked up only without it.
const platform::Node* HostBotView::FindSubmitButton(const MatchHost& host) {
    if (const platform::Node* summary = host.FindActive(SUBMIT_BUTTON)) return summary;
    return host.FindActive(RESULT_SUBMIT_BUTTON);
}

// The time state is held by reference, so the loop must outlive the view, while the start time is
// copied so that RealTime counts from construction.
HostBotView::HostBotView(const MatchHost& host, platform::MainLoop& loop)
    : _host(host), _time(loop.GetTime()), _startRealTime(loop.GetTime().unscaledTime) {}

bool HostBotView::IsShown(const platform::Node* node) {
    return node && !node->IsDestroyed() && node->activeInHierarchy();
}

std::optional<Target> HostBotView::TargetOf(const platform::Node* node) {
    if (!IsShown(node)) return std::nullopt;
    const auto corners = node->Transform().GetWorldCorners();
    const Vector2 lo = corners[0], hi = corners[2];
    // Corners 0 and 2 are opposite ones, and abs keeps the size positive when a node is mirrored.
    // Corners (100, 200) and (180, 260) give centre (140, 230) and size 80 by 60.
    return Target{(lo + hi) / 2, {std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)}};
}

long HostBotView::Frame() const {
    return _time.frameCount;
}

double HostBotView::RealTime() const {
    return _time.unscaledTime - _startRealTime;
}

Vector2 HostBotView::ScreenSize() const {
    return platform::Screen::size();
}

void HostBotView::OnBall(int32_t number) {
    _balls.push_back(number);
    ++_version;
    // Only numbers 0 to 74 have a flag; another number still joins the list and moves the version.
    if (number >= 0 && number < static_cast<int32_t>(_called.size()))
        _called[static_cast<size_t>(number)] = true;
}

bool HostBotView::IsCalled(int32_t number) const {
    return number >= 0 && number < static_cast<int32_t>(_called.size()) &&
           _called[static_cast<size_t>(number)];
}

// Indexes the arrays directly, so card must be 0 or 1 and listIndex 0 to 24.
CellView HostBotView::Cell(int32_t card, int32_t listIndex) const {
    return _cells[static_cast<size_t>(card)][static_cast<size_t>(listIndex)];
}

std::optional<Target> HostBotView::CellTarget(int32_t card, int32_t listIndex) const {
    if (!Cell(card, listIndex).inView) return std::nullopt;
    return At(_cellTargets[static_cast<size_t>(card)][static_cast<size_t>(listIndex)]);
}

uint32_t HostBotView::CalledUnmarkedCells(int32_t card) const {
    std::optional<CalledCells>& kept = _calledUnmarked[static_cast<size_t>(card)];
    // The mask depends only on the cells and the called balls. Comparing the ball count is enough
    // because _balls only grows. The qualified call runs the base class's loop; an unqualified one
    // would come back here and recurse.
    if (!kept || kept->cellsRead != _cellsRead || kept->balls != _balls.size())
        kept = CalledCells{_cellsRead, _balls.size(), BotView::CalledUnmarkedCells(card)};
    return kept->mask;
}

uint32_t HostBotView::ClaimedLines(int32_t card) const {
    return _claimed[static_cast<size_t>(card)];
}

std::optional<Target> HostBotView::BingoButton(int32_t card) const {
    if (card != _inView) return std::nullopt;
    return At(_bingo[static_cast<size_t>(card)]);
}

std::optional<Target> HostBotView::ItemSlotTarget(size_t slot) const {
    // Before the first Refresh both vectors are empty, so any slot gives none.
    if (slot >= _slotTargets.size() || slot >= _slotTypes.size() ||
        _slotTypes[slot] == Game_Enum::eItemType::None)
        return std::nullopt;
    return At(_slotTargets[slot]);
}

bool HostBotView::Shows(Button button) const {
    switch (button) {
        case Button::TutorialNext:
            return IsShown(_tutorial.node);
        case Button::Pause:
            return IsShown(_pause.node);
        case Button::Resume:
            return IsShown(_resume.node);
        case Button::Submit:
            return IsShown(_submit.node);
        case Button::CardSwitch:
            return IsShown(_switch.node);
        case Button::BingoInView:
            return IsShown(_bingo[static_cast<size_t>(_inView)].node);
        case Button::CannonFire:
            return IsShown(_fire.node);
    }
    return false;
}

bool HostBotView::ShowsItemSlot(size_t slot) const {
    if (slot >= _slotTargets.size() || slot >= _slotTypes.size() ||
        _slotTypes[slot] == Game_Enum::eItemType::None)
        return false;
    return IsShown(_slotTargets[slot].node);
}

std::vector<OfferedBall> HostBotView::OfferedBalls() const {
    std::vector<OfferedBall> balls;
    // Numbers and targets share an index, as Refresh resizes both together. A ball whose node is
    // hidden is dropped, so the result can be shorter than the offer.
    for (size_t k = 0; k < _offeredNumbers.size(); ++k)
        if (auto target = At(_offeredTargets[k])) balls.push_back({_offeredNumbers[k], *target});
    return balls;
}

std::optional<Vector2> HostBotView::CannonMarker() const {
    const auto target = At(_marker);
    return target ? std::optional<Vector2>(target->centre) : std::nullopt;
}

namespace {
// Maps case by case instead of casting, so the two enums need not number their values alike.
SelectionKind KindOf(InGame_ItemSelection selection) {
    switch (selection) {
        case InGame_ItemSelection::None:
            return SelectionKind::None;
        case InGame_ItemSelection::FreeMarking:
            return SelectionKind::FreeMarking;
        case InGame_ItemSelection::GoldenBall:
            return SelectionKind::GoldenBall;
        case InGame_ItemSelection::Joker:
            return SelectionKind::Joker;
        case InGame_ItemSelection::Cannon:
            return SelectionKind::Cannon;
    }
    return SelectionKind::None;
}
}  // namespace

std::optional<Target> HostBotView::At(const LazyTarget& lazy) const {
    if (!lazy.node) return std::nullopt;
    // An empty answer is kept for the frame too, so a hidden node is not tested again on each
    // query.
    if (lazy.frame != _time.frameCount) {
        lazy.target = TargetOf(lazy.node);
        lazy.frame = _time.frameCount;
    }
    return lazy.target;
}

bool HostBotView::Point(LazyTarget& lazy, const platform::Node* node) {
    if (lazy.node == node) return false;
    lazy.node = node;
    // Forgets the old node's place; without this At could return it for the new node within the
    // same frame.
    lazy.frame = -1;
    return true;
}

bool HostBotView::ReadCells(const MatchCellsStamp& stamp) {
    // The kept stamp starts empty and so differs from any stamp, which makes the first call read.
    if (_cellsStamp == stamp) return false;
    _cellsStamp = stamp;
    ++_cellsRead;
    // These are built up by max and by OR below, so they must start afresh or a card that has left
    // would still count.
    _cardCount = 1;
    _marked = {};
    _cardShown = {};
    _host.CellsInto(_cellBuffer);
    for (const MatchCellView& c : _cellBuffer) {
        // Skips entries that would index outside the two cards of 25 cells.
        if (c.card < 0 || c.card > 1 || c.index < 0 || c.index >= CELL_COUNT) continue;
        _cardCount = std::max(_cardCount, c.card + 1);
        if (c.inView) _inView = c.card;
        CellView& cell = _cells[static_cast<size_t>(c.card)][static_cast<size_t>(c.index)];
        cell.number = c.number;
        cell.marked = c.marked;
        cell.luck = c.luck;
        // A cell without a node has no place to tap, so it does not count as in view.
        cell.inView = c.inView && c.node != nullptr;
        _cardShown[static_cast<size_t>(c.card)] |= cell.inView;
        Point(_cellTargets[static_cast<size_t>(c.card)][static_cast<size_t>(c.index)], c.node);
    }
    for (size_t card = 0; card < _cells.size(); ++card)
        for (size_t i = 0; i < CELL_COUNT; ++i)
            if (_cells[card][i].marked) _marked[card] |= 1u << i;
    return true;
}

uint32_t HostBotView::ShownButtons() const {
    uint32_t shown = 0, bit = 1;
    for (const LazyTarget* lazy : {&_tutorial, &_pause, &_resume, &_quit, &_submit, &_switch, &_bingo[0],
                                   &_bingo[1], &_fire, &_marker}) {
        // The list's order fixes each bit: the tutorial button is 1, pause 2, resume 4, up to the
        // cannon's marker at 512. Review compares the whole mask with the last one.
        if (IsShown(lazy->node)) shown |= bit;
        bit <<= 1;
    }
    return shown;
}

uint64_t HostBotView::ShownMask(const std::vector<LazyTarget>& targets) {
    uint64_t shown = 0;
    // Stops at 64 targets because shifting a 64-bit value by 64 or more is undefined.
    for (size_t k = 0; k < targets.size() && k < 64; ++k)
        if (IsShown(targets[k].node)) shown |= uint64_t{1} << k;
    return shown;
}

void HostBotView::Review(bool moved) {
    // Starting from the last sight carries the shown bits over when the walk below is skipped, so
    // they compare equal.
    Sight sight = _sight;
    sight.status = _status;
    sight.selection = _selection;
    sight.claimed = _claimed;
    // Which nodes show changes only with the tree's shape, or when the view points elsewhere:
    // walking them on a frame with neither would find what the last walk found.
    const uint64_t tree = platform::Node::TreeVersion();
    if (moved || tree != _treeVersion) {
        _treeVersion = tree;
        sight.shown = ShownButtons();
        for (size_t card = 0; card < _cells.size(); ++card) {
            sight.cellsShown[card] = 0;
            if (!_cardShown[card]) continue;
            for (size_t i = 0; i < CELL_COUNT; ++i)
                if (_cells[card][i].inView && IsShown(_cellTargets[card][i].node))
                    sight.cellsShown[card] |= 1u << i;
        }
        sight.slotsShown = ShownMask(_slotTargets);
        sight.offeredShown = ShownMask(_offeredTargets);
    }
    // The moved flag is needed beside the comparison: a button replaced by another visible node
    // leaves the same bits but has a new place.
    if (moved || sight != _sight || _selection == SelectionKind::Cannon) ++_version;
    _sight = sight;
}

void HostBotView::Refresh() {
    // The pause and the tutorial hold the game's time; only then can their buttons show.
    const bool held = _time.timeScale < 1.0;
    const platform::Node* tutorial = held ? _host.FindActive(TUTORIAL_BUTTON) : nullptr;
    // The closing button is preferred; the paging one is looked up only when the first is not
    // active.
    if (held && tutorial == nullptr) tutorial = _host.FindActive(TUTORIAL_NEXT_BUTTON);
    bool moved = Point(_tutorial, tutorial);
    // The |= operator evaluates its right side even when moved is already true, so every Point
    // still updates its target; || would skip it.
    moved |= Point(_resume, held ? _host.FindActive(RESUME_BUTTON) : nullptr);
    moved |= Point(_quit, held ? _host.FindActive(QUIT_BUTTON) : nullptr);
    // Without a game only the popups are brought up to date; the match's state stays as last read.
    if (!_host.HasGame()) return Review(moved);
    _host.ReadScreenInto(_read);
    _status = _read.status;
    _remainTime = TQ_DataManager::Instance().remainTime;
    moved |= Point(_submit, _status == TQ::eInGameStatus::Result ? FindSubmitButton(_host) : nullptr);
    moved |= Point(_pause, _read.pause);
    moved |= Point(_switch, _read.cardChange);

    moved |= ReadCells(_read.cellsStamp);
    const InGame_Ui& game = _host.Game();
    for (int32_t card = 0; card < 2; ++card) {
        uint32_t claimed = 0;
        for (int32_t line : game.bingoCardInfo.bingoCards[static_cast<size_t>(card)].bingoLinkedList)
            claimed |= 1u << line;
        _claimed[static_cast<size_t>(card)] = claimed;
        moved |= Point(_bingo[static_cast<size_t>(card)], _read.bingo[static_cast<size_t>(card)]);
    }
    const std::vector<platform::Node*>& slotNodes = _read.slotNodes;
    _read.slotTypes.resize(slotNodes.size(), Game_Enum::eItemType::None);  // a slot per node
    // Types are compared apart from the nodes because an item can change while its slot keeps the
    // same node. A change in slot count shows here too, as the types were just resized to the
    // nodes.
    if (_read.slotTypes != _slotTypes) {
        moved = true;
        _slotTypes = _read.slotTypes;
    }
    _slotTargets.resize(slotNodes.size());
    for (size_t k = 0; k < slotNodes.size(); ++k) moved |= Point(_slotTargets[k], slotNodes[k]);
    // The selection of an item in use: its balls on offer, the cannon's button and marker.
    _selection = KindOf(_read.selection);
    const std::vector<InGame_OfferedBall> offered = _host.OfferedItemBalls();
    // Must come before the resize, which makes the sizes equal. If an offer shrinks from four
    // balls to three, the loop below may find the three unchanged, and only this test notices.
    moved |= offered.size() != _offeredNumbers.size();
    _offeredNumbers.resize(offered.size());
    _offeredTargets.resize(offered.size());
    for (size_t k = 0; k < offered.size(); ++k) {
        moved |= _offeredNumbers[k] != offered[k].number;
        _offeredNumbers[k] = offered[k].number;
        moved |= Point(_offeredTargets[k], offered[k].node);
    }
    moved |= Point(_fire, _read.cannonFire);
    moved |= Point(_marker, _read.cannonMarker);
    // Runs last, since it walks the targets and compares the state set above.
    Review(moved);
}

}  // namespace bots
