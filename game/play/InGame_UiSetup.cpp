// The set-up of a game and the wiring of the view.
#include <stdexcept>

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Receipt.h"
#include "game/play/InGame_ResultView.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_ThemeItem.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

InGame_Ui::InGame_Ui() : _items(std::make_shared<InGame_NoItems>()) {
    itemInfo = _items.get();
    _core.SetListener(this);
    _core.SetItemListener(itemInfo);
}

void InGame_NoItems::Init(InGame_Ui& inGameUi) {
    inGameUi.Core().ResetItems(0);
}

InGame_Ui::~InGame_Ui() {
    for (InGame_BingoCard& card : bingoCardInfo.bingoCards) card.SetListener(nullptr);
}

void InGame_Ui::SetParts(const Parts& parts) {
    _parts = parts;
    bingoBallInfo = parts.bingoBallInfo;
    generatedNumberInfo = parts.generatedNumberInfo;
    feverInfo = parts.feverInfo;
    theme = parts.theme;
    if (popupResult == nullptr) popupResult = parts.resultView;
    if (bingoBallInfo == nullptr || generatedNumberInfo == nullptr || feverInfo == nullptr ||
        theme == nullptr)
        throw std::logic_error("InGame_Ui: the view lacks the feed, the board, the fever or the theme");
    for (size_t i = 0; i < parts.cardViews.size(); ++i)
        if (parts.cardViews[i] != nullptr) parts.cardViews[i]->Bind(*this, static_cast<int32_t>(i));
    if (parts.btnCardChange != nullptr)
        parts.btnCardChange->onClick.AddListener([this] { OnBtnCardChange(); });
    if (parts.btnBallToggle != nullptr)
        parts.btnBallToggle->onClick.AddListener([this] { OnBtnBallToggle(); });
    if (parts.btnPause != nullptr) parts.btnPause->onClick.AddListener([this] { OnBtnPause(); });
}

void InGame_Ui::SetItemController(std::shared_ptr<InGame_ItemController> items) {
    _items = items ? std::move(items) : std::make_shared<InGame_NoItems>();
    itemInfo = _items.get();
    _core.SetItemListener(itemInfo);
}

// The set-up interleaves the core's draws with the views that show them; the order is that of the
// streams' draws (the theme's detail, drawn by the theme view, follows the theme on its stream).
void InGame_Ui::Init(GamePageController* page) {
    if (bingoBallInfo == nullptr)
        throw std::logic_error("InGame_Ui: Init before the view was wired (SetParts)");
    // 1. The owner and the match data; anything still delayed from an earlier game is dropped.
    gamePageController = page;
    _core.BeginGame();
    data = _core.data;
    if (_parts.content != nullptr) {
        _parts.content->alpha = 0;
        _parts.content->blocksRaycasts = false;
    }
    // 2. The result view and the theme.
    if (popupResult != nullptr) popupResult->Init(*this);
    theme->Init(*this);
    // 3. Warning off; banners and animations hidden.
    InitViewState();
    // 4. The streams are seeded before any draw of this game; the presentation's own generator (the
    // shake's jitter) restarts from the match seed, so a match looks the same whatever the thread
    // played before it.
    _core.SeedStreams();
    SeedPresentationRandom();
    // 5.
    _core.SetPlayScore(0);
    // 6. The theme and its detail share one stream, in that order.
    InitTheme();
    // 7, 8. The play counters, the luck cells.
    _core.CountPlayAndDrawLuck();
    // 9.
    _core.ResetClock();
    // 10.
    bingoBallInfo->Init(*this);
    bingoCardInfo.Init(*this, _core.GetLuck());
    itemInfo->Init(*this);
    generatedNumberInfo->Init(*this);
    feverInfo->Init(*this);
    _core.InitFever();
    // 11. The feed shows, the board hides.
    isActiveBingoBall = true;
    ApplyBallToggle();
    // 12. Card 0 in view; the switch only for two cards.
    isUpCardSet = true;
    ApplyCardChange();
    if (_parts.btnCardChange != nullptr)
        _parts.btnCardChange->GetNode().SetActive(static_cast<int32_t>(data->playCardType) > 1);
    _core.ReportMatch(theme->GetShownItem() != nullptr ? theme->GetShownItem()->GetThemeDetail() : 0);
    if (_parts.textDealCode != nullptr) _parts.textDealCode->text = InGame_Receipt::DealCodeText(_core);
    // 13.
    _core.ScheduleOpening();
}

void InGame_Ui::SeedPresentationRandom() {
    const uint64_t lobbySeed = platform::tournament::TournamentLobby::Current().CurrentMatchSeed();
    const uint64_t seed = lobbySeed != 0 ? lobbySeed : _core.GetMatchSeed();
    platform::Random::InitState(platform::Pcg32::SplitMix64(seed ^ PRESENTATION_SEED_SALT));
}

void InGame_Ui::InitViewState() {
    _core.SetTimeWarning(false);
    if (_parts.luckBanner != nullptr) {
        _parts.luckBanner->Transform().localScale.y = 0;
        _parts.luckBanner->SetActive(false);
    }
    for (platform::Node* node :
         {_parts.startAni, _parts.timeOverAni, _parts.feverAni, _parts.devPanel, _parts.blackCover})
        if (node != nullptr) node->SetActive(false);
    if (_parts.btnPause != nullptr) _parts.btnPause->GetNode().SetActive(false);
}

void InGame_Ui::InitTheme() {
    theme->SetTheme(_core.DrawTheme());
}

void InGame_Ui::ApplyBallToggle() {
    bingoBallInfo->SetActiveContents(isActiveBingoBall);
    generatedNumberInfo->SetActive(!isActiveBingoBall);
    isActiveBingoBall = !isActiveBingoBall;
}

void InGame_Ui::ApplyCardChange() {
    _core.ShowCardInView(isUpCardSet ? 0 : 1);
    if (_parts.cardChangeImageUp != nullptr) _parts.cardChangeImageUp->SetActive(isUpCardSet);
    if (_parts.cardChangeImageDown != nullptr) _parts.cardChangeImageDown->SetActive(!isUpCardSet);
    isUpCardSet = !isUpCardSet;
}

void InGame_Ui::OnBtnCardChange() {
    PlaySound("click");
    ApplyCardChange();
}

void InGame_Ui::OnBtnBallToggle() {
    if (IsItemUsing()) return;
    PlaySound("click");
    ApplyBallToggle();
}

void InGame_Ui::OnEnable() {
    if (platform::MainLoop* loop = platform::MainLoop::TryCurrent())
        _fixedUpdate = loop->OnFixedUpdate([this] { FixedUpdate(); });
}

void InGame_Ui::OnDisable() {
    _fixedUpdate.Dispose();
}

void InGame_Ui::FixedUpdate() {
    const float dt = platform::Time::deltaTime();
    _core.Step(dt);
    if (bingoBallInfo != nullptr) bingoBallInfo->Refresh();
}
