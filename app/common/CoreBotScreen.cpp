/*
 * Presents a running match core to a bot as a screen: what can be seen, where it can be touched,
 * and taps that act on it. Card state is copied into cells and bit masks when the core's view
 * version moves, while popups, slots and buttons are read live. Tap queues a touch for later
 * frames, and DispatchInput resolves it through HitTest, TakesClick and Click into a call on the
 * core. The cannon marker is simulated here, with the same Glide step for the present and for
 * frames predicted ahead. All positions come from CoreScreenLayout, so targets and hit tests
 * agree.
 */
#include "app/common/CoreBotScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/InGame_MatchCore.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/MainLoop.h"

namespace app {

using bots::Target;
using bots::Vector2;
using TQ::eInGameStatus;

namespace {
// The cannon marker's glide from one target point to the next, and the animations' tolerance.
constexpr double GLIDE_TIME = 1.0;
// Summed frame times can land a hair below GLIDE_TIME; the tolerance counts that as arrived
// instead of spending one more frame.
constexpr double ANIMATION_TIME_EPSILON = 1e-7;

// size is the full width and height, so half of it is allowed on each side, edges included. The
// fire button, centred on x 540 and 520 wide, takes x from 280 to 800.
bool Inside(const Target& t, Vector2 p) {
    return std::fabs(p.x - t.centre.x) <= t.size.x / 2 && std::fabs(p.y - t.centre.y) <= t.size.y / 2;
}

// a·(1−t) + b·t in double, as the overlay's glide computes it.
float Lerp(float a, float b, double t) {
    return static_cast<float>(a * (1 - t) + b * t);
}
}  // namespace

// List indices run down each column first: 7 is column 1, row 2. y grows upwards, so a higher row
// number lies lower. HitTest inverts this formula and must change with it.
Target CoreScreenLayout::Cell(int32_t listIndex) {
    const int32_t column = listIndex / 5;
    const int32_t row = listIndex % 5;
    return {{FIRST_CELL_X + CELL_PITCH * static_cast<float>(column),
             FIRST_CELL_Y - CELL_PITCH * static_cast<float>(row)},
            {CELL_SIZE, CELL_SIZE}};
}
Target CoreScreenLayout::FireButton() {
    return {{540, 200}, {520, 170}};
}
Target CoreScreenLayout::BingoButton() {
    return {{540, 1330}, {300, 120}};
}
Target CoreScreenLayout::SwitchButton() {
    return {{1000, 1650}, {120, 100}};
}
Target CoreScreenLayout::Slot(int32_t slot) {
    return {{150.0f + 200.0f * static_cast<float>(slot), 1800}, {150, 150}};
}
Target CoreScreenLayout::OfferedBall(int32_t index) {
    return {{200.0f + 220.0f * static_cast<float>(index), 1500}, {150, 150}};
}

CoreBotScreen::CoreBotScreen(InGame_MatchCore& core, platform::MainLoop& loop)
    : _core(core), _loop(loop), _time(loop.GetTime()), _startRealTime(loop.GetTime().unscaledTime) {}

// Every ball is appended, even a repeated or out-of-range number, because the length of _balls
// tells CalledUnmarkedCells that something was called. Only numbers that fit _called set a flag.
void CoreBotScreen::OnBall(int32_t number) {
    _balls.push_back(number);
    if (number >= 0 && number < static_cast<int32_t>(_called.size()))
        _called[static_cast<size_t>(number)] = true;
}

// The cached card state is reread only when the view version differs from the one last read. A
// change to a card that leaves the version alone would not be seen through the cached getters.
void CoreBotScreen::Fresh() const {
    if (_refreshed != _core.ViewVersion()) Refresh();
}

long CoreBotScreen::Frame() const {
    return _time.frameCount;
}

eInGameStatus CoreBotScreen::Status() const {
    return _core.GetStatus();
}

// The game view's content takes touches from the numbers' showing to the result.
bool CoreBotScreen::ContentShown() const {
    const eInGameStatus s = _core.GetStatus();
    return s != eInGameStatus::Tutorial && s != eInGameStatus::Result;
}

void CoreBotScreen::Refresh() const {
    // Noted before the null check, so without data the cache keeps its values and is not tried
    // again until the version moves.
    _refreshed = _core.ViewVersion();
    _calledUnmarkedBalls = _balls.size();
    if (_core.data == nullptr) return;
    _cardCount = _core.cards.IsActiveCard(1) ? 2 : 1;
    _inView = LiveCardInView();
    for (int32_t card = 0; card < 2; ++card) {
        const bool active = _core.cards.IsActiveCard(card);
        const bool inView = active && CardInViewIs(card);
        const InGame_BingoCard& rules = _core.cards.bingoCards[static_cast<size_t>(card)];
        uint32_t marked = 0;
        uint32_t called = 0;
        for (int32_t i = 0; i < CELL_COUNT; ++i) {
            bots::CellView& view = _cells[static_cast<size_t>(card)][static_cast<size_t>(i)];
            // An inactive card gets blank cells, and both its marked and called masks end up 0.
            if (!active) {
                view = {};
                continue;
            }
            const InGame_BingoCardNumber& cell = rules.GetCell(i);
            view.number = cell.GetNumber();
            view.marked = cell.CheckMarked();
            view.luck = cell.IsLuck();
            view.inView = inView;
            if (view.marked) {
                // Bit i stands for list index i, so marked cells 0 and 6 give 1 + 64 = 65. The
                // else keeps the two masks apart: a marked cell is not also reported as called.
                marked |= 1u << i;
            } else if (IsCalled(view.number)) {
                called |= 1u << i;
            }
        }
        _marked[static_cast<size_t>(card)] = marked;
        _calledUnmarked[static_cast<size_t>(card)] = called;
        uint32_t claimed = 0;
        // One bit per line index, so a line listed twice would still set a single bit.
        for (int32_t line : rules.bingoLinkedList) claimed |= 1u << line;
        _claimed[static_cast<size_t>(card)] = claimed;
    }
}

int32_t CoreBotScreen::CardCount() const {
    Fresh();
    return _cardCount;
}

// Reads the core directly, since Refresh itself depends on it. The comparison is exact: a card at
// any x other than 0 is not in view.
bool CoreBotScreen::CardInViewIs(int32_t card) const {
    return _core.cards.IsActiveCard(card) &&
           _core.cards.bingoCards[static_cast<size_t>(card)].GetLocalPositionX() == 0.0f;
}

int32_t CoreBotScreen::CardInView() const {
    Fresh();
    return _inView;
}

// Falls back to card 0 when card 1 is not in view, even if card 0 is not at x 0 either. The answer
// 0 is therefore no proof that card 0 can be touched; CellTarget checks the cell's own inView flag
// for that.
int32_t CoreBotScreen::LiveCardInView() const {
    return CardInViewIs(1) ? 1 : 0;
}

std::optional<Target> CoreBotScreen::CardSwitchButton() const {
    if (static_cast<int32_t>(_core.data->playCardType) <= 1) return std::nullopt;
    return CoreScreenLayout::SwitchButton();
}

bots::CellView CoreBotScreen::Cell(int32_t card, int32_t listIndex) const {
    Fresh();
    return _cells[static_cast<size_t>(card)][static_cast<size_t>(listIndex)];
}

std::optional<Target> CoreBotScreen::CellTarget(int32_t card, int32_t listIndex) const {
    if (!Cell(card, listIndex).inView) return std::nullopt;
    return CoreScreenLayout::Cell(listIndex);
}

uint32_t CoreBotScreen::MarkedCells(int32_t card) const {
    Fresh();
    return _marked[static_cast<size_t>(card)];
}

uint32_t CoreBotScreen::CalledUnmarkedCells(int32_t card) const {
    Fresh();
    // A ball moves the version too; this is for one called since the read all the same.
    if (_calledUnmarkedBalls != _balls.size()) {
        _calledUnmarkedBalls = _balls.size();
        for (size_t c = 0; c < _calledUnmarked.size(); ++c) {
            uint32_t mask = 0;
            for (int32_t i = 0; i < CELL_COUNT; ++i) {
                const bots::CellView& cell = _cells[c][static_cast<size_t>(i)];
                if (!cell.marked && IsCalled(cell.number)) mask |= 1u << i;
            }
            _calledUnmarked[c] = mask;
        }
    }
    return _calledUnmarked[static_cast<size_t>(card)];
}

uint32_t CoreBotScreen::ClaimedLines(int32_t card) const {
    Fresh();
    return _claimed[static_cast<size_t>(card)];
}

// The button has a single place on the screen, so it belongs to the card in view; the other card
// gets no target even if its own button is shown.
std::optional<Target> CoreBotScreen::BingoButton(int32_t card) const {
    if (card != CardInView() || !_core.cards.bingoCards[static_cast<size_t>(card)].IsBingoButtonShown())
        return std::nullopt;
    return CoreScreenLayout::BingoButton();
}

bool CoreBotScreen::IsCalled(int32_t number) const {
    return number >= 0 && number < static_cast<int32_t>(_called.size()) &&
           _called[static_cast<size_t>(number)];
}

const std::vector<Game_Enum::eItemType>& CoreBotScreen::ItemSlotItems() const {
    return _core.Items().slots;
}

std::optional<Target> CoreBotScreen::ItemSlotTarget(size_t slot) const {
    const InGame_Items& items = _core.Items();
    if (slot >= items.slots.size() || items.slots[slot] == Game_Enum::eItemType::None) return std::nullopt;
    return CoreScreenLayout::Slot(static_cast<int32_t>(slot));
}

bots::SelectionKind CoreBotScreen::Selection() const {
    switch (_core.GetSelection()) {
        case InGame_ItemSelection::None:
            return bots::SelectionKind::None;
        case InGame_ItemSelection::FreeMarking:
            return bots::SelectionKind::FreeMarking;
        case InGame_ItemSelection::GoldenBall:
            return bots::SelectionKind::GoldenBall;
        case InGame_ItemSelection::Joker:
            return bots::SelectionKind::Joker;
        case InGame_ItemSelection::Cannon:
            return bots::SelectionKind::Cannon;
    }
    return bots::SelectionKind::None;
}

// The balls of the golden ball's or the joker's popup that can still be pressed.
std::vector<int32_t> CoreBotScreen::OfferedNumbers() const {
    // The golden ball comes first: while its popup is pending but not open the list is empty, and
    // the joker is not considered. The joker's numbers are offered only until one is picked or the
    // popup closes. Positions in this list are the on-screen positions for OfferedBalls, HitTest
    // and Click, so its order matters.
    const InGame_Items& items = _core.Items();
    if (items.goldenBallCount > 0)
        return items.goldenBallOpen ? items.goldenBallNumbers : std::vector<int32_t>{};
    if (items.isJokerUsing && !items.jokerClosing && items.jokerPick < 0) return items.jokerNumbers;
    return {};
}

std::vector<bots::OfferedBall> CoreBotScreen::OfferedBalls() const {
    std::vector<bots::OfferedBall> balls;
    const std::vector<int32_t> numbers = OfferedNumbers();
    for (size_t k = 0; k < numbers.size(); ++k)
        balls.push_back({numbers[k], CoreScreenLayout::OfferedBall(static_cast<int32_t>(k))});
    return balls;
}

std::optional<Target> CoreBotScreen::CannonFireButton() const {
    if (!_core.IsCannonAiming() || !_markerShown) return std::nullopt;
    return CoreScreenLayout::FireButton();
}

std::optional<Vector2> CoreBotScreen::CannonMarker() const {
    if (!_core.IsCannonAiming() || !_markerShown) return std::nullopt;
    if (_core.Items().cannonPath.empty()) return std::nullopt;
    return MarkerAt(_glide, _glideElapsed);
}

// The path is a loop: with 3 points, glide 2 runs from point 2 back to point 0. The path must not
// be empty, because its size is the divisor; the callers check that first.
Vector2 CoreBotScreen::MarkerAt(size_t glide, double elapsed) const {
    const std::vector<int32_t>& path = _core.Items().cannonPath;
    const Vector2 from = CoreScreenLayout::Cell(path[glide % path.size()]).centre;
    const Vector2 to = CoreScreenLayout::Cell(path[(glide + 1) % path.size()]).centre;
    const double t = elapsed / GLIDE_TIME;
    return Vector2{Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

// Predicts the marker for a later frame by replaying the glide over the headless track's frame
// times. Gives nothing for the present or a past frame, beyond the track's end, or while no marker
// is shown.
std::optional<Vector2> CoreBotScreen::CannonMarkerAt(long frame) const {
    const long now = _time.frameCount;
    if (_track == nullptr || frame <= now || frame > platform::HeadlessTrack::MAX_FRAMES ||
        !_core.IsCannonAiming() || !_markerShown || _core.Items().cannonPath.empty())
        return std::nullopt;
    // The predictions hold only for the frame and version they started from. When either changes
    // they are dropped and start again from the live glide.
    if (_aheadFrom != now || _aheadVersion != Version()) {
        if (!_track->OnTrack()) return std::nullopt;
        _aheadFrom = now;
        _aheadVersion = Version();
        _ahead.clear();
        _aheadGlide = _glide;
        _aheadElapsed = _glideElapsed;
    }
    // _ahead[0] is the next frame, so with now at 100 a request for frame 103 wants 3 entries and
    // reads _ahead[2].
    const auto want = static_cast<size_t>(frame - now);
    if (_ahead.size() < want) {
        // A second's frames at a time: a bot asks for them in turn.
        const long last = std::min(platform::HeadlessTrack::MAX_FRAMES,
                                   std::max(frame, now + 60 + static_cast<long>(_ahead.size())));
        // The last point is requested before the pointer to the first is taken, since the loop
        // below indexes from that pointer up to last.
        platform::HeadlessTrack::At(last);
        const platform::TrackPoint* track = &platform::HeadlessTrack::At(0);
        // Continues after the last stored frame, with _aheadGlide and _aheadElapsed holding the
        // state reached there. From frame 100 the first request for 103 fills 101 to 160, and one
        // for 161 then fills 161 to 220, unless the track ends sooner.
        for (long f = now + 1 + static_cast<long>(_ahead.size()); f <= last; ++f) {
            Glide(_aheadGlide, _aheadElapsed, track[f].delta);
            _ahead.push_back(MarkerAt(_aheadGlide, _aheadElapsed));
        }
    }
    return _ahead[want - 1];
}

// ---- The popups and the overlay ----

void CoreBotScreen::OnSelectionOpened(InGame_ItemSelection selection) {
    // The popups make their offer once their push has run, which the navigator does on the
    // scheduler, after the frame's fixed steps (so their timers start no step sooner than on
    // screen); the overlay's marker starts on its path at once.
    if (selection == InGame_ItemSelection::GoldenBall) {
        // The posted call runs later, so it checks again that the item is still in use before
        // making the offer. It captures this, so the screen must still exist by then.
        _loop.GetScheduler().Post([this] {
            if (_core.Items().goldenBallCount > 0) _core.OfferGoldenBalls();
        });
    } else if (selection == InGame_ItemSelection::Joker) {
        _loop.GetScheduler().Post([this] {
            if (_core.Items().isJokerUsing) _core.OfferJoker();
        });
    } else if (selection == InGame_ItemSelection::Cannon) {
        // Each opening restarts the marker at the first path point, whatever an earlier aim left
        // behind. _markerMoves counts both openings and closings.
        _markerShown = true;
        ++_markerMoves;
        _glide = 0;
        _glideElapsed = 0;
    }
}

void CoreBotScreen::OnSelectionClosed(InGame_ItemSelection selection) {
    if (selection != InGame_ItemSelection::Cannon) return;
    _markerShown = false;
    ++_markerMoves;
}

void CoreBotScreen::GlideMarker() {
    Glide(_glide, _glideElapsed, _time.deltaTime);
}

// Catches the marker up over several frames at once. The frame from is taken as already applied:
// from 10 to 12 adds the times of frames 11 and 12.
void CoreBotScreen::GlideFrames(long from, long to, const platform::TrackPoint* track) {
    if (!_markerShown) return;
    for (long f = from + 1; f <= to; ++f) Glide(_glide, _glideElapsed, track[f].delta);
}

// One call finishes at most one glide, and time beyond the arrival is dropped, not carried over.
// With steps of 0.3 s the sum reaches 1.2 on the fourth frame, and the next glide starts from 0.
// Running the live marker and the prediction through this same step keeps them equal for equal
// frame times.
void CoreBotScreen::Glide(size_t& glide, double& elapsed, double delta) {
    elapsed += delta;
    if (elapsed < GLIDE_TIME - ANIMATION_TIME_EPSILON) return;
    // Arrived: the next glide starts from here and moves from the next frame on.
    ++glide;
    elapsed = 0;
}

// Looks only at the card in view and skips invisible cells. An empty result is a valid answer,
// which Click passes on to FireCannon as a shot with no cell.
std::optional<std::pair<int32_t, int32_t>> CoreBotScreen::CellUnderMarker() const {
    const std::optional<Vector2> marker = CannonMarker();
    if (!marker) return std::nullopt;
    const int32_t card = LiveCardInView();
    for (int32_t i = 0; i < bots::BotView::CELL_COUNT; ++i) {
        if (!_core.cards.bingoCards[static_cast<size_t>(card)].GetCell(i).IsVisible()) continue;
        if (Inside(CoreScreenLayout::Cell(i), *marker)) return std::make_pair(card, i);
    }
    return std::nullopt;
}

// ---- Taps ----

void CoreBotScreen::Tap(Vector2 point, int holdFrames) {
    // The touch begins on the next frame. At frame 50 a hold of 3 presses at 51 and releases at
    // 54; a hold of 0 or less presses and releases on the same frame.
    const long down = _time.frameCount + 1;
    _taps.push_back({point, down, down + std::max(0, holdFrames), {}});
}

// Returns the first element that takes the point, so the order of the tests is the order of what
// lies on top. An empty element means the touch lands on nothing that reacts.
CoreBotScreen::Element CoreBotScreen::HitTest(Vector2 point) const {
    const std::vector<int32_t> offered = OfferedNumbers();
    for (size_t k = 0; k < offered.size(); ++k)
        if (Inside(CoreScreenLayout::OfferedBall(static_cast<int32_t>(k)), point))
            return {Kind::Offered, static_cast<int32_t>(k), 0};
    // The golden ball's and the joker's popups cover the game view.
    if (_core.Items().goldenBallCount > 0 || _core.Items().isJokerUsing) return {};
    if (CannonFireButton() && Inside(CoreScreenLayout::FireButton(), point)) return {Kind::Fire, 0, 0};
    if (!ContentShown()) return {};
    const int32_t card = LiveCardInView();
    // The cells do not overlap: only the one whose pitch square holds the point can take it.
    const auto column = static_cast<int32_t>(
        std::floor((point.x - (CoreScreenLayout::FIRST_CELL_X - CoreScreenLayout::CELL_PITCH / 2)) /
                   CoreScreenLayout::CELL_PITCH));
    // y is measured downwards from the top edge of the first pitch square. A point on the centre
    // of cell 0 is half a pitch from both edges, and 0.5 floors to column 0, row 0.
    const auto row = static_cast<int32_t>(
        std::floor(((CoreScreenLayout::FIRST_CELL_Y + CoreScreenLayout::CELL_PITCH / 2) - point.y) /
                   CoreScreenLayout::CELL_PITCH));
    if (column >= 0 && column < 5 && row >= 0 && row < 5) {
        const int32_t i = column * 5 + row;
        // The pitch square only picks the candidate; the cell has its own size, so the point must
        // also pass the exact test.
        if (Inside(CoreScreenLayout::Cell(i), point) &&
            _core.cards.bingoCards[static_cast<size_t>(card)].GetCell(i).IsVisible())
            return {Kind::Cell, card, i};
    }
    if (card == LiveCardInView() && _core.cards.bingoCards[static_cast<size_t>(card)].IsBingoButtonShown() &&
        Inside(CoreScreenLayout::BingoButton(), point))
        return {Kind::Bingo, card, 0};
    if (CardSwitchButton() && Inside(CoreScreenLayout::SwitchButton(), point)) return {Kind::Switch, 0, 0};
    for (int32_t k = 0; k < static_cast<int32_t>(_core.Items().slots.size()); ++k)
        if (Inside(CoreScreenLayout::Slot(k), point)) return {Kind::Slot, k, 0};
    return {};
}

// Kept apart from HitTest so that a disabled cell or slot still catches the touch instead of
// letting it through to something else. The kinds under default need no further test, since
// HitTest reports them only while they are on offer.
bool CoreBotScreen::TakesClick(const Element& e) const {
    switch (e.kind) {
        case Kind::Cell:
            return _core.cards.bingoCards[static_cast<size_t>(e.a)].GetCell(e.b).IsPressEnabled();
        case Kind::Slot:
            return _core.Items().interactable[static_cast<size_t>(e.a)];
        case Kind::None:
            return false;
        default:
            return true;
    }
}

void CoreBotScreen::Click(const Element& e) {
    switch (e.kind) {
        case Kind::Cell:
            _core.PressCell(e.a, e.b);
            break;
        case Kind::Bingo:
            _core.PressBingo(e.a);
            break;
        case Kind::Switch:
            // There are two cards, 0 and 1, so subtracting from 1 gives the other one.
            _core.ShowCardInView(1 - LiveCardInView());
            break;
        case Kind::Slot:
            _core.TapItem(e.a);
            break;
        case Kind::Offered: {
            // The element holds a position, not a number, so the list is read again and the
            // position checked against its present length.
            const std::vector<int32_t> offered = OfferedNumbers();
            if (static_cast<size_t>(e.a) >= offered.size()) break;
            if (_core.Items().goldenBallCount > 0) {
                _core.PickGoldenBall(offered[static_cast<size_t>(e.a)]);
            } else {
                _core.PickJoker(offered[static_cast<size_t>(e.a)]);
            }
            break;
        }
        case Kind::Fire:
            _core.FireCannon(CellUnderMarker());
            break;
        case Kind::None:
            break;
    }
}

// For a tap pressed at 51 and released at 54, frame 50 gives 51 and frame 51 gives 54. With no
// taps queued the result is the largest long, so it can go straight into a minimum.
long CoreBotScreen::NextTapFrame(long frame) const {
    long next = std::numeric_limits<long>::max();
    for (const PendingTap& tap : _taps)
        next = std::min(next, tap.downFrame > frame ? tap.downFrame : tap.upFrame);
    return next;
}

// Press and release are matched by equality with the current frame, so this has to run on both
// frames of a tap; NextTapFrame tells which frame comes next.
void CoreBotScreen::DispatchInput() {
    if (_taps.empty()) return;
    const long frame = _time.frameCount;
    // A click may queue no taps (only the bot does, after the frame); walk by index all the same.
    for (size_t k = 0; k < _taps.size(); ++k) {
        PendingTap& tap = _taps[k];
        // The press is resolved before the release is looked at, so a tap with no hold can do both
        // in one pass.
        if (tap.downFrame == frame) tap.pressed = HitTest(tap.point);
        if (tap.upFrame != frame) continue;
        // The point is tested again at release and must still meet the same element. If a popup
        // has covered it or the card has changed in between, the tap does nothing.
        if (tap.pressed.kind != Kind::None && HitTest(tap.point) == tap.pressed && TakesClick(tap.pressed))
            Click(tap.pressed);
    }
    // Taps are removed only after the loop, so its indices stay valid while clicks are carried
    // out.
    std::erase_if(_taps, [frame](const PendingTap& t) { return t.upFrame <= frame; });
}

}  // namespace app
