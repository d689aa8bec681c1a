#pragma once
// The bots' view of a match played by a MatchHost: refreshed once per frame from what the views
// show (cells with their nodes, buttons, popups, item slots) and from the balls the match has
// called. Targets are the nodes' rects on screen, so a bot taps where a finger would.
#include <array>
#include <optional>
#include <vector>

#include "game/bots/BotView.h"
#include "game/host/MatchHost.h"
#include "platform/core/Time.h"

class MatchHost;
namespace platform {
class MainLoop;
class Node;
}  // namespace platform

namespace bots {

class HostBotView final : public BotView {
public:
    // Names of the popup buttons a player presses.
    static constexpr const char* RESUME_BUTTON = "Btn_Resume";
    static constexpr const char* QUIT_BUTTON = "Btn_Quit";
    static constexpr const char* TUTORIAL_BUTTON = "Btn_TutorialClose";
    // The shell's tutorial pages through its six pages with this button; the last page closes.
    static constexpr const char* TUTORIAL_NEXT_BUTTON = "Btn_Next";
    static constexpr const char* SUBMIT_BUTTON = "Btn_SubmitScore";
    // The result panel's submit button (shown once the submission succeeded and the lines are in).
    static constexpr const char* RESULT_SUBMIT_BUTTON = "btnSubmitScore";
    // The submit button on screen, whichever result view the match has; null when none shows.
    static const platform::Node* FindSubmitButton(const MatchHost& host);

    HostBotView(const MatchHost& host, platform::MainLoop& loop);

    // Reads the screen; call once per frame before the bot acts.
    void Refresh();
    // A ball the match called, in call order (the match's observer hands them over).
    void OnBall(int32_t number);

    // The rect of an active node as a target; none for a missing or hidden node.
    static std::optional<Target> TargetOf(const platform::Node* node);

    long Frame() const override;
    // Moves when a frame's read finds anything a bot decides on changed, when a ball comes, and
    // on every frame of the cannon's selection (its marker moves on its own).
    uint64_t Version() const override { return _version; }
    double RealTime() const override;
    Vector2 ScreenSize() const override;
    TQ::eInGameStatus Status() const override { return _status; }
    float RemainTime() const override { return _remainTime; }
    bool IsTutorialOpen() const override { return _tutorial.node != nullptr; }
    std::optional<Target> TutorialNextButton() const override { return At(_tutorial); }
    bool IsPauseOpen() const override { return _resume.node != nullptr; }
    std::optional<Target> PauseButton() const override { return At(_pause); }
    std::optional<Target> ResumeButton() const override { return At(_resume); }
    std::optional<Target> QuitButton() const override { return At(_quit); }
    std::optional<Target> SubmitButton() const override { return At(_submit); }
    int32_t CardCount() const override { return _cardCount; }
    int32_t CardInView() const override { return _inView; }
    std::optional<Target> CardSwitchButton() const override { return At(_switch); }
    CellView Cell(int32_t card, int32_t listIndex) const override;
    std::optional<Target> CellTarget(int32_t card, int32_t listIndex) const override;
    uint32_t MarkedCells(int32_t card) const override { return _marked[static_cast<size_t>(card)]; }
    uint32_t CalledUnmarkedCells(int32_t card) const override;
    uint32_t ClaimedLines(int32_t card) const override;
    std::optional<Target> BingoButton(int32_t card) const override;
    const std::vector<int32_t>& CalledBalls() const override { return _balls; }
    bool IsCalled(int32_t number) const override;
    const std::vector<Game_Enum::eItemType>& ItemSlotItems() const override { return _slotTypes; }
    std::optional<Target> ItemSlotTarget(size_t slot) const override;
    SelectionKind Selection() const override { return _selection; }
    std::vector<OfferedBall> OfferedBalls() const override;
    std::optional<Target> CannonFireButton() const override { return At(_fire); }
    std::optional<Vector2> CannonMarker() const override;
    bool Shows(Button button) const override;
    bool ShowsItemSlot(size_t slot) const override;

private:
    // A node whose place on screen is worked out when a bot first asks for it in a frame: the
    // walk up the tree costs more than the rest of a frame's look at the screen.
    struct LazyTarget {
        const platform::Node* node = nullptr;
        mutable long frame = -1;
        mutable std::optional<Target> target;
    };
    std::optional<Target> At(const LazyTarget& lazy) const;
    // Whether At gives a target, without working it out.
    static bool IsShown(const platform::Node* node);
    // The cells, read again only when the host's stamp of them moved; true when they were.
    bool ReadCells(const MatchCellsStamp& stamp);
    // Points `lazy` at `node`; true when it pointed elsewhere.
    static bool Point(LazyTarget& lazy, const platform::Node* node);
    // What a look decides on besides the nodes' identities and the cells: which nodes show, and
    // the state read off the match. A frame whose sight equals the last one's leaves the version.
    struct Sight {
        TQ::eInGameStatus status = TQ::eInGameStatus::Tutorial;
        SelectionKind selection = SelectionKind::None;
        uint32_t shown = 0;  // bit per button, see ShownButtons
        std::array<uint32_t, 2> claimed{};
        std::array<uint32_t, 2> cellsShown{};  // the cells in view
        uint64_t slotsShown = 0;
        uint64_t offeredShown = 0;
        bool operator==(const Sight&) const = default;
    };
    uint32_t ShownButtons() const;
    static uint64_t ShownMask(const std::vector<LazyTarget>& targets);
    // Works out the sight and moves the version when it, a node or the cells changed.
    void Review(bool moved);

    const MatchHost& _host;
    const platform::TimeState& _time;
    double _startRealTime = 0;
    TQ::eInGameStatus _status = TQ::eInGameStatus::Tutorial;
    float _remainTime = 0;
    LazyTarget _tutorial, _pause, _resume, _quit, _submit, _switch;
    std::array<LazyTarget, 2> _bingo;
    std::array<std::array<CellView, CELL_COUNT>, 2> _cells{};
    std::vector<MatchCellView> _cellBuffer;  // the host's cells, read again when they changed
    std::optional<MatchCellsStamp> _cellsStamp;
    uint64_t _cellsRead = 0;  // counts the reads
    std::array<uint32_t, 2> _marked{};
    std::array<bool, 2> _cardShown{};  // some cell of the card is in view
    // CalledUnmarkedCells as of a read of the cells and a number of balls.
    struct CalledCells {
        uint64_t cellsRead = 0;
        size_t balls = 0;
        uint32_t mask = 0;
    };
    mutable std::array<std::optional<CalledCells>, 2> _calledUnmarked;
    std::array<std::array<LazyTarget, CELL_COUNT>, 2> _cellTargets{};
    std::array<uint32_t, 2> _claimed{};
    int32_t _cardCount = 1;
    int32_t _inView = 0;
    std::vector<int32_t> _balls;
    std::array<bool, 75> _called{};
    MatchScreenRead _read;  // this frame's read of the game
    std::vector<Game_Enum::eItemType> _slotTypes;
    std::vector<LazyTarget> _slotTargets;
    SelectionKind _selection = SelectionKind::None;
    std::vector<int32_t> _offeredNumbers;
    std::vector<LazyTarget> _offeredTargets;
    LazyTarget _fire, _marker;
    Sight _sight;
    uint64_t _treeVersion = 0;  // the nodes' tree as of the sight's walk of them
    uint64_t _version = 1;
};

}  // namespace bots
