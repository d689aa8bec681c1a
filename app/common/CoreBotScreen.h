#pragma once
// What a bot sees and taps when a match plays on the match core alone: the core's state read as
// the screen shows it (HostBotView's facts), at the places the game view puts things, and taps
// turned into the core's commands as the game view's buttons would take them (a press lands on
// the element under the finger when it goes down, the click when it comes up over the same
// element while that element still takes clicks).
//
// The cells and the cannon's fire button sit where the game view puts them (1080 x 1920); the
// cannon's marker glides as the overlay's does (a target point a second, counted as an animation
// counts it), so a shot hits the cell it would hit on screen. The other buttons get places of their
// own that overlap nothing: only the cells and the marker are measured against each other.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/bots/BotView.h"
#include "game/core/InGame_Items.h"
#include "game/core/InGame_MatchCore.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/Time.h"

namespace platform {
class HeadlessLoop;
class MainLoop;
struct TrackPoint;
}  // namespace platform

namespace app {

// Where the game view puts what the core's bots measure (screen pixels, origin bottom-left).
struct CoreScreenLayout {
    static constexpr float CELL_SIZE = 168;
    static constexpr float CELL_PITCH = 176;
    static constexpr float FIRST_CELL_X = 188;   // letter B
    static constexpr float FIRST_CELL_Y = 1118;  // the top row
    static bots::Target Cell(int32_t listIndex);
    static bots::Target FireButton();
    static bots::Target BingoButton();
    static bots::Target SwitchButton();
    static bots::Target Slot(int32_t slot);
    static bots::Target OfferedBall(int32_t index);
};

class CoreBotScreen final : public bots::BotView, public bots::BotActions, public InGame_ItemListener {
public:
    static constexpr int32_t SLOT_COUNT = 4;

    CoreBotScreen(InGame_MatchCore& core, platform::MainLoop& loop);

    // A ball the match called, in call order.
    void OnBall(int32_t number);
    // The frame's input: the taps whose finger goes down or up now. Its owner calls it in the
    // frame's input phase.
    void DispatchInput();
    // The frame's animation: the cannon marker's glide. Its owner calls it first in the frame's
    // animation phase.
    void StepMarker() {
        if (_markerShown) GlideMarker();
    }
    // The next frame after `frame` on which a queued tap goes down or up (none: LONG_MAX).
    long NextTapFrame(long frame) const;
    // The marker's glide over frames `from` + 1 … `to` (their deltas in `track`), as StepMarker
    // would run it on each.
    void GlideFrames(long from, long to, const platform::TrackPoint* track);
    // The cards as they show now, read when the bot first looks after the core's view version
    // moved (its taps change nothing before the next frame).
    void Refresh() const;

    // ---- BotView ----
    long Frame() const override;
    // The core's view version and the marker's showing and hiding.
    uint64_t Version() const override { return _core.ViewVersion() + _markerMoves; }
    double RealTime() const override { return RealTimeAt(_time.unscaledTime); }
    // What RealTime reads when the loop's real time is `unscaledTime`.
    double RealTimeAt(double unscaledTime) const { return unscaledTime - _startRealTime; }
    bots::Vector2 ScreenSize() const override { return {1080, 1920}; }
    TQ::eInGameStatus Status() const override;
    float RemainTime() const override {
        // The core's match data once it is set up (the same thread's data, without the look-up).
        return (_core.data != nullptr ? *_core.data : TQ_DataManager::Instance()).remainTime;
    }
    bool IsTutorialOpen() const override { return false; }
    std::optional<bots::Target> TutorialNextButton() const override { return std::nullopt; }
    bool IsPauseOpen() const override { return false; }
    std::optional<bots::Target> PauseButton() const override { return std::nullopt; }
    std::optional<bots::Target> ResumeButton() const override { return std::nullopt; }
    std::optional<bots::Target> QuitButton() const override { return std::nullopt; }
    std::optional<bots::Target> SubmitButton() const override { return std::nullopt; }
    int32_t CardCount() const override;
    int32_t CardInView() const override;
    std::optional<bots::Target> CardSwitchButton() const override;
    bots::CellView Cell(int32_t card, int32_t listIndex) const override;
    std::optional<bots::Target> CellTarget(int32_t card, int32_t listIndex) const override;
    uint32_t ClaimedLines(int32_t card) const override;
    uint32_t MarkedCells(int32_t card) const override;
    uint32_t CalledUnmarkedCells(int32_t card) const override;
    std::optional<bots::Target> BingoButton(int32_t card) const override;
    const std::vector<int32_t>& CalledBalls() const override { return _balls; }
    bool IsCalled(int32_t number) const override;
    const std::vector<Game_Enum::eItemType>& ItemSlotItems() const override;
    std::optional<bots::Target> ItemSlotTarget(size_t slot) const override;
    bots::SelectionKind Selection() const override;
    std::vector<bots::OfferedBall> OfferedBalls() const override;
    std::optional<bots::Target> CannonFireButton() const override;
    std::optional<bots::Vector2> CannonMarker() const override;
    // Told on the frames of `track` (a loop whose frames keep the default delta): the glide
    // counted on the frame deltas that loop's frames will have, while it stays on its track.
    std::optional<bots::Vector2> CannonMarkerAt(long frame) const override;
    void PredictOn(const platform::HeadlessLoop* track) { _track = track; }

    // ---- BotActions ----
    void Tap(bots::Vector2 point, int holdFrames = 0) override;
    void BackKey() override {}

    // ---- The popups and the overlay the game view would open ----
    bool WatchesGauge() const override { return false; }  // the bots see no gauge
    void OnSelectionOpened(InGame_ItemSelection selection) override;
    void OnSelectionClosed(InGame_ItemSelection selection) override;

private:
    enum class Kind { None, Cell, Bingo, Switch, Slot, Offered, Fire };
    struct Element {
        Kind kind = Kind::None;
        int32_t a = 0;  // card, slot or offered index
        int32_t b = 0;  // cell
        bool operator==(const Element&) const = default;
    };
    struct PendingTap {
        bots::Vector2 point;
        long downFrame = 0;
        long upFrame = 0;
        Element pressed;
    };

    void GlideMarker();
    // One frame of the glide: `elapsed` moves by the frame's delta, the next glide starts on arrival.
    static void Glide(size_t& glide, double& elapsed, double delta);
    bots::Vector2 MarkerAt(size_t glide, double elapsed) const;
    bool ContentShown() const;
    bool CardInViewIs(int32_t card) const;
    // The card in view now (the bot reads the one of its last look).
    int32_t LiveCardInView() const;
    std::vector<int32_t> OfferedNumbers() const;
    // The element whose hit area is under the point now (none when nothing takes a touch there).
    Element HitTest(bots::Vector2 point) const;
    bool TakesClick(const Element& e) const;
    void Click(const Element& e);
    std::optional<std::pair<int32_t, int32_t>> CellUnderMarker() const;

    InGame_MatchCore& _core;
    platform::MainLoop& _loop;
    const platform::TimeState& _time;
    void Fresh() const;
    mutable std::optional<uint64_t> _refreshed;
    mutable std::array<std::array<bots::CellView, bots::BotView::CELL_COUNT>, 2> _cells{};
    mutable std::array<uint32_t, 2> _claimed{};
    mutable std::array<uint32_t, 2> _marked{};
    // CalledUnmarkedCells as of the last read and the balls called then.
    mutable std::array<uint32_t, 2> _calledUnmarked{};
    mutable size_t _calledUnmarkedBalls = 0;
    mutable int32_t _cardCount = 1;
    mutable int32_t _inView = 0;
    double _startRealTime = 0;
    std::vector<int32_t> _balls;
    std::array<bool, 75> _called{};
    std::vector<PendingTap> _taps;
    // The cannon's marker: shown while the cannon's selection is open, gliding from one target
    // point of its path to the next over GLIDE_TIME.
    bool _markerShown = false;
    bool _glideStarting = false;
    size_t _glide = 0;
    double _glideElapsed = 0;
    uint64_t _markerMoves = 0;  // shown or hidden (its glide is told by CannonMarkerAt)
    const platform::HeadlessLoop* _track = nullptr;
    // The marker's places on the frames after `_aheadFrom` as far as asked, for the version
    // `_aheadVersion`, and the glide after the last of them.
    mutable long _aheadFrom = -1;
    mutable uint64_t _aheadVersion = 0;
    mutable std::vector<bots::Vector2> _ahead;
    mutable size_t _aheadGlide = 0;
    mutable double _aheadElapsed = 0;
};

}  // namespace app
