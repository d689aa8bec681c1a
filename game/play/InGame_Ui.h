#pragma once
// The in-game controller: runs one game of bingo from the moment the game page opens until the
// result takes over. It seeds and resets the match data, sets up theme, luck cells, cards, ball
// feed, board, items and fever, walks through the opening presentation, keeps the play clock on
// the fixed step, draws the balls (nudged towards card numbers), handles pause and the three ends
// of play and hands over to the result.
//
// It is a component of the game view (built by InGame_UiView) and the host of the cards. Its
// work is split by concern: InGame_UiSetup.cpp (Init), InGame_UiStatus.cpp (state machine),
// InGame_UiPlay.cpp (play step, time display, pause), InGame_UiDraw.cpp (ball draw),
// InGame_UiHost.cpp (what the cards ask of it) and InGame_UiEvents.cpp (presses and the match
// event hooks).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/play/InGame_MatchObserver.h"
#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_eInGameStatus.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Node.h"

namespace platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform
namespace Helper {
class MMVibrationHelper;
}
class GamePageController;
class TQ_DataManager;
class InGame_BingoBallInfo;
class InGame_BingoCardView;
class InGame_EffectPopups;
class InGame_FeverInfo;
class InGame_GeneratedNumberInfo;
class InGame_ItemController;
class InGame_Pool;
class InGame_PopupOpener;
class InGame_ResultView;
class InGame_Theme;

class InGame_Ui final : public platform::Component, public InGame_BingoCardHost {
public:
    using eInGameStatus = TQ::eInGameStatus;

    // Presentation timings, game seconds.
    static constexpr float SHOW_START_DELAY = 0.4f;
    static constexpr float SHOW_NUMBERS_TIME = 0.5f;
    static constexpr float LUCK_REVEAL_DELAY = 0.5f;
    static constexpr float LUCK_TIME = 3.0f;
    static constexpr float LUCK_BANNER_TWEEN_TIME = 0.5f;
    static constexpr float START_ANI_TIME = 1.0f;
    static constexpr float START_TO_PLAY_DELAY = 0.3f;
    static constexpr float ALL_BALLS_WAIT_TIME = 2.0f;
    static constexpr float CLEAR_TO_RESULT_TIME = 4.0f;
    static constexpr float TIME_OVER_TO_RESULT_TIME = 2.0f;
    // Below this many seconds the time shows hundredths on its fine background (a fixed 10,
    // independent of the warning limit).
    static constexpr float FINE_TIME_LIMIT = 10.0f;
    // Mixed into the match seed for the presentation's generator, so it never mirrors a game stream.
    static constexpr uint64_t PRESENTATION_SEED_SALT = 0x5348414B45u;

    // The view parts, wired by the view builder; every pointer is into this node's subtree.
    struct Parts {
        platform::CanvasGroup* content = nullptr;
        platform::Text* textScore = nullptr;
        platform::Text* textTime = nullptr;
        platform::Node* timeBgNormal = nullptr;
        platform::Node* timeBgFine = nullptr;
        platform::Node* timePulse = nullptr;  // what the warning pulse scales
        platform::Node* warningObj = nullptr;
        platform::Node* luckBanner = nullptr;
        platform::Node* startAni = nullptr;
        platform::Node* timeOverAni = nullptr;
        platform::Node* feverAni = nullptr;
        platform::Node* devPanel = nullptr;
        platform::Node* blackCover = nullptr;
        platform::Button* btnCardChange = nullptr;
        platform::Node* cardChangeImageUp = nullptr;    // shown while card 0 is in view
        platform::Node* cardChangeImageDown = nullptr;  // shown while card 1 is in view
        platform::Button* btnBallToggle = nullptr;
        platform::Button* btnPause = nullptr;
        platform::Node* addTimeAnchor = nullptr;
        std::array<InGame_BingoCardView*, InGame_BingoCardInfo::CARD_COUNT> cardViews{};
        InGame_BingoBallInfo* bingoBallInfo = nullptr;
        InGame_GeneratedNumberInfo* generatedNumberInfo = nullptr;
        InGame_FeverInfo* feverInfo = nullptr;
        InGame_Theme* theme = nullptr;
        InGame_EffectPopups* effects = nullptr;
        InGame_ResultView* resultView = nullptr;  // the panel of the view; replaceable
    };

    InGame_Ui();
    ~InGame_Ui() override;

    // ---- Wiring, before Init ----
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetPool(InGame_Pool* pool) { _pool = pool; }
    InGame_Pool* GetPool() const { return _pool; }
    void SetPopupOpener(InGame_PopupOpener* opener) { _popupOpener = opener; }
    void SetVibrationHelper(Helper::MMVibrationHelper* helper) { _vibrationHelper = helper; }
    // The items; without a call the game runs with InGame_NoItems.
    void SetItemController(std::shared_ptr<InGame_ItemController> items);
    // Replaces the view's result panel (the item and result work of later issues plug in here).
    void SetResultView(InGame_ResultView* resultView) { popupResult = resultView; }
    void SetObserver(InGame_MatchObserver* observer) { _observer = observer; }
    InGame_MatchObserver* GetObserver() const { return _observer; }
    // What the match host knows and the game does not: the seed and the parameters as given.
    void SetMatchContext(uint64_t seed, std::map<std::string, std::string> params);

    // ---- The controller ----
    void Init(GamePageController* page);
    void SetStatus(eInGameStatus status);
    eInGameStatus GetStatus() const override { return nowStatus; }
    void SetStateShowNumbers();
    void GenerateBingoNumber();
    void AddPlayScore(int32_t add, int32_t speedBonusType) override;
    void SetPlayScore(int32_t score);
    void AddRemainTime(float seconds);
    void SetTimeWarning(bool on);
    void SetGameClear() override;
    void GameOverFromPause();
    void OnBtnPause();
    void ResumeInGame();
    void SetActiveFeverAni(bool active);
    void OnCompleteStartAni();
    // Buttons.
    void OnBtnCardChange();
    void OnBtnBallToggle();
    // The play step of one fixed simulation step (the loop calls it while the view is enabled).
    void PlayStep(float deltaTime);

    // What the view's cells and bingo buttons call: the press plus the match event it makes.
    void PressCell(int32_t cardIndex, int32_t cellIndex);
    void PressBingo(int32_t cardIndex);
    // Item marks (golden ball, joker, cannon) report here for the match event log.
    void NotifyItemMark(const InGame_MarkEvent& mark);
    void NotifyItemGrant(int32_t slot, Game_Enum::eItemType item);
    void NotifyItemUse(int32_t slot, Game_Enum::eItemType item);
    // A card's cover-all animation started: the points of its bingo call follow.
    void OnCardCoverallAni(int32_t cardIndex);

    // ---- Queries ----
    // The time display of `remainSeconds`: "m:ss", or "m:ss.hh" below FINE_TIME_LIMIT.
    static std::string FormatTime(float remainSeconds);
    static bool IsFineTime(float remainSeconds) { return remainSeconds < FINE_TIME_LIMIT; }
    std::string GetTimeText() const;
    bool IsFineTimeShown() const;
    bool IsPauseButtonShown() const;
    bool IsContentShown() const;
    bool IsItemUsing() const;
    InGame_EventTime EventTime() const;
    // The final score of the game as it stands (the pause view and the result show it).
    FinalScore ComputeFinalScore() const;
    // Balls committed in this game, oldest first.
    const std::vector<int32_t>& GetDrawnBalls() const { return _drawnBalls; }
    const std::vector<int32_t>& GetStatusHistory() const { return _statusHistory; }

    // ---- Fields read by other parts of the game ----
    eInGameStatus nowStatus = eInGameStatus::Tutorial;
    TQ_DataManager* data = nullptr;
    bool isPlayTimeFlow = false;
    bool isTimeWarning = false;
    bool isRemain3sVib = false;
    bool isRemain2sVib = false;
    bool isRemain1sVib = false;
    bool isClear = false;
    bool gameOverFromPause = false;
    float nextBingoBallRemainTime = 0;
    bool isUpCardSet = true;
    std::vector<int32_t> luckIndexList;
    bool isActiveBingoBall = true;
    GamePageController* gamePageController = nullptr;

    InGame_BingoBallInfo* bingoBallInfo = nullptr;
    InGame_BingoCardInfo bingoCardInfo;
    InGame_ItemController* itemInfo = nullptr;
    InGame_FeverInfo* feverInfo = nullptr;
    InGame_GeneratedNumberInfo* generatedNumberInfo = nullptr;
    InGame_Theme* theme = nullptr;
    InGame_ResultView* popupResult = nullptr;

    // ---- InGame_BingoCardHost ----
    SpeedBonus GetSpeedBonus(int32_t number) override;
    void Delay(float seconds, std::function<void()> work) override;
    bool IsCannonAiming() const override;
    int32_t GetFreeMarkingCount() const override;
    void UseFreeMarking() override;
    void OnCorrectMark(int32_t number) override;
    void SetItemInteractableForAllMarked() override;
    void PlaySound(std::string_view name) override;
    void StopSound(std::string_view name) override;
    void PlayHaptic(std::string_view name) override;
    void PlayThemeShake() override;
    void ShowAddBingoPopup(const InGame_BingoCard& card, int32_t lines) override;

    // Game-time delays of this controller; dropped when the game is set up again or the view goes.
    void DelayGame(float seconds, std::function<void()> work);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Set-up (InGame_UiSetup.cpp)
    void SeedPresentationRandom();
    void InitViewState();
    void InitTheme();
    void ApplyBallToggle();
    void ApplyCardChange();
    void ShowStart();
    // State entries (InGame_UiStatus.cpp)
    void EnterTutorial();
    void EnterShowNumbers();
    void EnterLuck();
    void EnterStart();
    void EnterPlay();
    void EnterGameOver();
    void EnterResult();
    void SetLuckBannerHeight(float scaleY, float seconds);
    // Play (InGame_UiPlay.cpp)
    void RefreshTimeDisplay();
    void SetNextBingoBallTime();
    void AllGeneratedBingoBall();
    bool CanEndPlay() const;
    void FixedUpdate();
    // Draw (InGame_UiDraw.cpp)
    void CommitBall(int32_t number, bool replaced);
    // Events (InGame_UiEvents.cpp)
    void EmitBingoIfPending();
    void ReportScoreAdd(int32_t add);

    Parts _parts;
    InGame_Pool* _pool = nullptr;
    InGame_PopupOpener* _popupOpener = nullptr;
    Helper::MMVibrationHelper* _vibrationHelper = nullptr;
    std::shared_ptr<InGame_ItemController> _items;
    InGame_MatchObserver* _observer = nullptr;
    uint64_t _matchSeed = 0;
    std::map<std::string, std::string> _matchParams;

    platform::Subscription _fixedUpdate;
    std::shared_ptr<uint64_t> _game = std::make_shared<uint64_t>(0);  // bumped by Init
    std::vector<int32_t> _drawnBalls;
    std::vector<int32_t> _statusHistory;
    double _firstPlayTime = -1;  // game time of the first Play; < 0 before it

    // What a press under way collects for its match event.
    struct PressCapture {
        bool active = false;
        int32_t adds = 0;
        int32_t lastAdd = 0;
        SpeedBonus speed;
    };
    PressCapture _press;
    struct BingoPress {
        int32_t card = -1;
        size_t claimedBefore = 0;
        int32_t coverBefore = 0;
        bool emitted = false;
    };
    BingoPress _bingoPress;
    // Cards whose bingo call queued its points; the next AddPlayScore of the call reports them.
    std::vector<int32_t> _pendingBingoPoints;
};
