#pragma once
// One match of the game on a given main loop and screen, for the front ends, the bots and the
// tests. It stands in for the match flow until that exists: it launches the tournament platform's
// lobby with itself as the delegate, starts a match with a seed and game parameters, and when the
// platform begins the match it applies the parameters to the match data, opens the game scene,
// pushes the game page and so starts InGame_Ui::Init.
//
// The queries give a driver what a player sees, each with the node a finger would press (take
// its screen point with ScreenPointOf). Everything runs on the loop's thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/InGame_MatchObserver.h"
#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_eInGameStatus.h"
#include "platform/core/Math.h"
#include "platform/tournament/SkillzMatchDelegate.h"
#include "platform/ui/Node.h"

namespace platform {
class MainLoop;
}
class GamePageController;
class GameSceneController;
class InGame_ItemController;
class InGame_Ui;

struct MatchOptions {
    uint64_t seed = 1;
    // "CardCount", "PlayTime", "BingoBallTime" as the platform delivers them.
    std::map<std::string, std::string> gameParams;
    // True: the first-time tutorial is marked as seen before the game starts. False: the stored
    // flag decides (a fresh store opens the tutorial).
    bool tutorialDone = true;
    InGame_MatchObserver* observer = nullptr;
    // The items; none given: the game runs without items.
    std::shared_ptr<InGame_ItemController> items;
};

struct MatchCellView {
    int32_t card = 0;
    int32_t index = 0;        // list index, letter x 5 + row
    int32_t number = -1;      // zero-based; -1 for the free centre
    bool marked = false;
    bool luck = false;
    bool claimable = false;   // called and not marked: a press marks it
    bool inView = false;      // its card is the one on screen
    platform::Node* node = nullptr;
};

struct MatchBallView {
    int32_t number = 0;
    float remainTime = 0;     // its timer
    bool timerRunning = false;
    platform::Node* node = nullptr;
};

class MatchHost final : public platform::tournament::SkillzMatchDelegate {
public:
    // The game scene's views go under `screenRoot` (the caller's root canvas node).
    MatchHost(platform::MainLoop& loop, platform::Node& screenRoot);
    ~MatchHost() override;
    MatchHost(const MatchHost&) = delete;
    MatchHost& operator=(const MatchHost&) = delete;

    // Launches the lobby (first call) and starts a match; the game page is built and Init runs
    // before this returns. A match still open is closed first.
    void StartMatch(const MatchOptions& options);

    bool HasGame() const { return _game != nullptr; }
    InGame_Ui& Game() const;
    GamePageController& Page() const;
    TQ::eInGameStatus GetStatus() const;
    bool IsAtResult() const;

    // ---- What a player sees ----
    std::vector<MatchCellView> Cells() const;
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
    // The first active node with this name anywhere on the screen (popup buttons: "Btn_Resume",
    // "Btn_Quit", "Btn_TutorialClose"); null when none.
    platform::Node* FindActive(std::string_view name) const;
    // The centre of the node's rect in screen pixels (origin bottom-left, y up).
    static platform::Vector2 ScreenPointOf(const platform::Node& node);

    // ---- SkillzMatchDelegate ----
    void OnMatchWillBegin(const platform::tournament::Match& match) override;
    void OnSkillzWillExit() override {}
    void OnProgressionRoomEnter() override {}

private:
    void CloseGame();

    platform::MainLoop& _loop;
    platform::Node& _screenRoot;
    MatchOptions _options;
    std::unique_ptr<GameSceneController> _scene;
    platform::NodePtr _pageNode;
    GamePageController* _page = nullptr;
    InGame_Ui* _game = nullptr;
};
