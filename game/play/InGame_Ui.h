#pragma once
// The in-game controller: presents one game of bingo from the moment the game page opens until the
// result takes over. The rules, the clock and the timers of the match are InGame_MatchCore's
// (game/core); this controller owns the core, wires the views, turns presses into the core's
// commands and the core's events into animations, sounds, haptics and shakes.
//
// It is a component of the game view (built by InGame_UiView) and the host of the cards. Its
// work is split by concern: InGame_UiSetup.cpp (Init, wiring), InGame_UiStatus.cpp (what each
// state shows), InGame_UiPlay.cpp (clock display, warning, pause), InGame_UiDraw.cpp (ball, score
// and fever presentation), InGame_UiHost.cpp (what the cards ask of it) and InGame_UiEvents.cpp
// (presses and queries).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/core/InGame_MatchObserver.h"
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

class InGame_Ui final : public platform::Component,
                        public InGame_BingoCardHost,
                        private InGame_MatchCoreListener {
    // First, so that the cards below can refer into it.
    InGame_MatchCore _core;

public:
    using eInGameStatus = TQ::eInGameStatus;

    // Presentation timings, game seconds (the timings of the rules are InGame_MatchCore's).
    static constexpr float LUCK_BANNER_TWEEN_TIME = 0.5f;
    static constexpr float START_ANI_TIME = InGame_MatchCore::START_ANI_TIME;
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
        platform::Text* textDealCode = nullptr;  // the deal's short digest, for two players to compare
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
    void SetObserver(InGame_MatchObserver* observer) { _core.SetObserver(observer); }
    InGame_MatchObserver* GetObserver() const { return _core.GetObserver(); }
    // What the match host knows and the game does not: the seed and the parameters as given.
    void SetMatchContext(uint64_t seed, std::map<std::string, std::string> params) {
        _core.SetMatchContext(seed, std::move(params));
    }
    // The match's rules and state.
    InGame_MatchCore& Core() { return _core; }
    const InGame_MatchCore& Core() const { return _core; }

    // ---- The controller ----
    void Init(GamePageController* page);
    eInGameStatus GetStatus() const override { return _core.GetStatus(); }
    void SetStateShowNumbers() { _core.SetStateShowNumbers(); }
    void AddPlayScore(int32_t add, int32_t speedBonusType) override;
    void AddRemainTime(float seconds) { _core.AddRemainTime(seconds); }
    void SetTimeWarning(bool on) { _core.SetTimeWarning(on); }
    void SetGameClear() override { _core.SetGameClear(); }
    void GameOverFromPause() { _core.GameOverFromPause(); }
    void OnBtnPause();
    void ResumeInGame();
    void SetActiveFeverAni(bool active);
    // Buttons.
    void OnBtnCardChange();
    void OnBtnBallToggle();
    // What the view's cells and bingo buttons call: the press plus the match event it makes.
    void PressCell(int32_t cardIndex, int32_t cellIndex) { _core.PressCell(cardIndex, cellIndex); }
    void PressBingo(int32_t cardIndex) { _core.PressBingo(cardIndex); }
    // Item marks (golden ball, joker, cannon) report here for the match event log.
    void NotifyItemMark(const InGame_MarkEvent& mark) { _core.NotifyItemMark(mark); }
    void NotifyItemGrant(int32_t slot, Game_Enum::eItemType item) { _core.NotifyItemGrant(slot, item); }
    void NotifyItemUse(int32_t slot, Game_Enum::eItemType item) { _core.NotifyItemUse(slot, item); }
    // A card's cover-all animation started: the points of its bingo call follow.
    void OnCoverAll(const InGame_BingoCard& card) override;

    // ---- Queries ----
    // The time display of `remainSeconds`: "m:ss", or "m:ss.hh" below FINE_TIME_LIMIT.
    static std::string FormatTime(float remainSeconds);
    static bool IsFineTime(float remainSeconds) { return remainSeconds < FINE_TIME_LIMIT; }
    std::string GetTimeText() const;
    bool IsFineTimeShown() const;
    bool IsPauseButtonShown() const;
    bool IsContentShown() const;
    bool IsItemUsing() const;
    // The final score of the game as it stands (the pause view and the result show it).
    FinalScore ComputeFinalScore() const { return _core.ComputeFinalScore(); }

    // ---- Fields read by other parts of the game ----
    TQ_DataManager* data = nullptr;
    bool isUpCardSet = true;
    bool isActiveBingoBall = true;
    GamePageController* gamePageController = nullptr;

    InGame_BingoBallInfo* bingoBallInfo = nullptr;
    InGame_BingoCardInfo& bingoCardInfo = _core.cards;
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
    void DelayGame(float seconds, std::function<void()> work) { _core.DelayGame(seconds, std::move(work)); }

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
    void SetLuckBannerHeight(float scaleY, float seconds);
    void RefreshTimeDisplay(float remain);
    void FixedUpdate();

    // ---- InGame_MatchCoreListener: what each event of the core shows ----
    // Status (InGame_UiStatus.cpp)
    void OnStatusSet(eInGameStatus status) override;
    bool OpenTutorial() override;
    void OnShowNumbers() override;
    void OnLuck() override;
    void OnLuckReveal() override;
    void OnLuckEnd() override;
    void OnStart() override;
    void OnStartEnded() override;
    void OnPlayEnding() override;
    void OnTimeOver() override;
    void OnQuit() override;
    void OnResultShowing() override;
    void OnResultShown() override;
    // Clock (InGame_UiPlay.cpp)
    void OnRemainTimeChanged(float remainSeconds) override;
    void OnTimeWarning(bool on) override;
    void OnRemainAlarm(int32_t secondsLeft) override;
    void OnTimeAdded(float seconds) override;
    // Balls, score, fever (InGame_UiDraw.cpp)
    void OnBallDrawn(int32_t number) override;
    void OnBallTimerStarted(int32_t number) override;
    void OnBallPaid(int32_t number, int32_t speedBonusType) override;
    void OnBallLock(bool on) override;
    void OnScoreAdded(int32_t add, int32_t score) override;
    void OnScoreSet(int32_t score) override;
    void OnFeverGauge(float ratio) override;
    void OnFever(bool on) override;

    Parts _parts;
    InGame_Pool* _pool = nullptr;
    InGame_PopupOpener* _popupOpener = nullptr;
    Helper::MMVibrationHelper* _vibrationHelper = nullptr;
    std::shared_ptr<InGame_ItemController> _items;
    platform::Subscription _fixedUpdate;
    // The whole second the time text shows (-1: none or the fine time) and the text itself.
    int32_t _shownTimeSecond = -1;
    std::string _shownTimeText;
};
