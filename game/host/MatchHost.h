#pragma once
// One match of the game on a given main loop, for the front ends, the bots and the tests. It
// stands in for the match flow and the installer until they exist: it installs the game's views
// on the navigator, launches the tournament platform's lobby with itself as the delegate and
// starts a match with a seed and game parameters. When the platform begins the match it applies
// the parameters to the match data and changes to the game scene; over the next frames the
// navigator pushes the game page, whose push runs InGame_Ui::Init (HasGame() from then on).
//
// The queries give a driver what a player sees, each with the node a finger would press (take
// its screen point with ScreenPointOf). Everything runs on the loop's thread. It needs this
// thread's preferences store and the settings store (MatchRig installs memory ones).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/InGame_MatchObserver.h"
#include "game/play/InGame_ItemController.h"
#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_eInGameStatus.h"
#include "platform/core/Math.h"
#include "platform/tournament/SkillzMatchDelegate.h"
#include "platform/ui/Node.h"

namespace platform {
class MainLoop;
}
namespace Helper {
class MMVibrationHelper;
}
class GamePageController;
class InGame_Ui;

struct MatchOptions {
    uint64_t seed = 1;
    // "CardCount", "PlayTime", "BingoBallTime" as the platform delivers them.
    std::map<std::string, std::string> gameParams;
    // True: the first-time tutorial is marked as seen before the game starts. False: the stored
    // flag decides (a fresh store opens the tutorial).
    bool tutorialDone = true;
    InGame_MatchObserver* observer = nullptr;
    // The items; none given: a fresh InGame_ItemInfo (the game's own). InGame_NoItems plays
    // without items.
    std::shared_ptr<InGame_ItemController> items;
    // The project's haptics helper; none given: the game plays no haptics.
    Helper::MMVibrationHelper* vibration = nullptr;
};

struct MatchCellView {
    int32_t card = 0;
    int32_t index = 0;    // list index, letter x 5 + row
    int32_t number = -1;  // zero-based; -1 for the free centre
    bool marked = false;
    bool luck = false;
    bool claimable = false;  // called and not marked: a press marks it
    bool inView = false;     // its card is the one on screen
    platform::Node* node = nullptr;
};

// What CellsInto's answer depends on: while the stamp stays equal, so do the cells.
struct MatchCellsStamp {
    const void* game = nullptr;
    int32_t cardsInPlay = 0;
    std::array<const void*, 2> views{};
    std::array<const void*, 2> boundCards{};
    std::array<uint64_t, 2> versions{};
    // Field by field: the arrays' own comparison calls memcmp, and a view compares every frame.
    bool operator==(const MatchCellsStamp& o) const {
        return game == o.game && cardsInPlay == o.cardsInPlay && views[0] == o.views[0] &&
               views[1] == o.views[1] && boundCards[0] == o.boundCards[0] &&
               boundCards[1] == o.boundCards[1] && versions[0] == o.versions[0] &&
               versions[1] == o.versions[1];
    }
};

// What the bots' view reads of a game every frame, from one look-up of the game page.
struct MatchScreenRead {
    TQ::eInGameStatus status = TQ::eInGameStatus::Tutorial;
    MatchCellsStamp cellsStamp;
    platform::Node* pause = nullptr;
    platform::Node* cardChange = nullptr;
    std::array<platform::Node*, 2> bingo{};
    InGame_ItemSelection selection = InGame_ItemSelection::None;
    platform::Node* cannonFire = nullptr;
    platform::Node* cannonMarker = nullptr;
    std::vector<platform::Node*> slotNodes;
    std::vector<Game_Enum::eItemType> slotTypes;
};

struct MatchBallView {
    int32_t number = 0;
    float remainTime = 0;  // its timer
    bool timerRunning = false;
    platform::Node* node = nullptr;
};

class MatchHost final : public platform::tournament::SkillzMatchDelegate {
public:
    // The views are the navigator's; `screenRoot`, when given, is searched by FindActive too.
    explicit MatchHost(platform::MainLoop& loop, platform::Node* screenRoot = nullptr);
    MatchHost(platform::MainLoop& loop, platform::Node& screenRoot) : MatchHost(loop, &screenRoot) {}
    ~MatchHost() override;
    MatchHost(const MatchHost&) = delete;
    MatchHost& operator=(const MatchHost&) = delete;

    // Launches the lobby (first call) and starts a match; the game page follows over the next
    // frames (the scene change, then the page's push). A match still open is abandoned first.
    void StartMatch(const MatchOptions& options);

    // Reads a game page that the shell's match flow spawned and wired, instead of starting matches
    // itself; nothing of the page is changed.
    void Follow(const std::shared_ptr<GamePageController>& page) { SetPage(page); }

    // The game page of the current match has been pushed (and the game set up).
    bool HasGame() const;
    InGame_Ui& Game() const;
    GamePageController& Page() const;
    TQ::eInGameStatus GetStatus() const;
    bool IsAtResult() const;

    // ---- What a player sees ----
    std::vector<MatchCellView> Cells() const;
    // The same into `out` (cleared first), for a driver that reads them every frame.
    void CellsInto(std::vector<MatchCellView>& out) const;
    MatchCellsStamp CellsStamp() const;
    // The balls in the row, oldest first (the one shrinking away included).
    std::vector<MatchBallView> BallRow() const;
    // The newest ball's number, -1 before the first.
    int32_t NewestBall() const;
    platform::Node* BingoButton(int32_t card) const;
    platform::Node* PauseButton() const;
    platform::Node* CardChangeButton() const;
    platform::Node* BallToggleButton() const;
    std::vector<platform::Node*> ItemSlots() const;
    std::vector<Game_Enum::eItemType> ItemSlotTypes() const;
    // The same into `out`, for a driver that reads them every frame.
    void ItemSlotsInto(std::vector<platform::Node*>& out) const;
    void ItemSlotTypesInto(std::vector<Game_Enum::eItemType>& out) const;
    // The item selection under way, the balls it offers, the cannon's fire button and marker.
    InGame_ItemSelection ItemSelection() const;
    std::vector<InGame_OfferedBall> OfferedItemBalls() const;
    platform::Node* CannonFireButton() const;
    platform::Node* CannonMarker() const;
    // GetStatus, CellsStamp, PauseButton, CardChangeButton, both BingoButtons, ItemSelection,
    // CannonFireButton, CannonMarker, ItemSlotsInto and ItemSlotTypesInto at once (the lists
    // keep their buffers), for a driver that asks them all every frame. Needs HasGame().
    void ReadScreenInto(MatchScreenRead& out) const;
    // The first active node with this name on the screen (popup buttons: "Btn_Resume",
    // "Btn_Quit", "Btn_TutorialClose"); null when none.
    platform::Node* FindActive(std::string_view name) const;
    // The centre of the node's rect in screen pixels (origin bottom-left, y up).
    static platform::Vector2 ScreenPointOf(const platform::Node& node);

    // ---- SkillzMatchDelegate ----
    void OnMatchWillBegin(const platform::tournament::Match& match) override;
    void OnSkillzWillExit() override {}
    void OnProgressionRoomEnter() override {}

private:
    void InstallViews();
    void OnViewSpawned(platform::Node& view);
    GamePageController* PageOrNull() const;
    static MatchCellsStamp CellsStampOf(const InGame_Ui& game);
    static platform::Node* BingoButtonOf(const InGame_Ui& game, int32_t card);
    void SetPage(const std::shared_ptr<GamePageController>& page);

    platform::MainLoop& _loop;
    platform::Node* _screenRoot = nullptr;
    MatchOptions _options;
    std::map<std::string, std::string> _matchParams;
    std::weak_ptr<GamePageController> _page;
    GamePageController* _pageRaw = nullptr;  // _page's, read while it has not expired
    uint64_t _matchNumber = 0;
    // FindActive's answers for the trees as they are (Node::TreeVersion).
    struct Found {
        uint64_t treeVersion = 0;
        platform::Node* navigationRoot = nullptr;
        std::vector<std::string> names;
        std::vector<platform::Node*> nodes;
    };
    mutable Found _found;
};
