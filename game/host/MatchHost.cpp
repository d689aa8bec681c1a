/*
 * Starts tournament matches and reads the running game back for whoever drives it. A match start
 * stores the options, installs the views and hands seed and parameters to the lobby; the begin
 * callback then applies the parameters and opens the game scene, and the spawn callback wires the
 * new page and remembers it. Queries that need the game go through that one remembered page, held
 * weakly beside a raw pointer, and throw when it is gone. The name search alone keeps answers
 * between calls.
 */
#include "game/host/MatchHost.h"

#include <stdexcept>

#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoBallTimeBar.h"
#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Ui.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/ItemViews.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "game/shell/pages/GamePageController.h"
#include "game/shell/pages/GameViews.h"
#include "game/shell/pages/InGame_PoolManagerPool.h"
#include "platform/input/ScriptedInput.h"
#include "platform/tournament/SkillzCrossPlatform.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Button.h"

using platform::tournament::SkillzCrossPlatform;
using platform::tournament::TournamentLobby;

MatchHost::MatchHost(platform::MainLoop& loop, platform::Node* screenRoot)
    : _loop(loop), _screenRoot(screenRoot) {}

MatchHost::~MatchHost() = default;

void MatchHost::InstallViews() {
    GameViews::Register();
    ItemViews::Register();
    auto viewSet = std::make_shared<Helper::NavigationViewSet>();
    GameViews::AddTo(*viewSet);
    ItemViews::AddTo(*viewSet);
    // The callback captures this host and receives the views the navigator spawns, whatever their
    // kind, so OnViewSpawned has to pick out the game page itself.
    Helper::NavigationHelper::InstallViewSet(viewSet, [this](platform::Node& view) { OnViewSpawned(view); });
}

void MatchHost::StartMatch(const MatchOptions& options) {
    // Stored before the lobby is asked for a match, because OnMatchWillBegin and OnViewSpawned
    // read the options from here when they are called back.
    _options = options;
    if (TournamentLobby::Current().IsMatchInProgress()) {
        // A match left open (no result reported) cannot be followed by another on the same
        // platform; start over with a fresh one.
        TournamentLobby::Reset();
    }
    InstallViews();
    // Looked up only after the possible reset, so the reference is to the lobby now in use. A
    // lobby not yet launched gets this host as its delegate, which is how OnMatchWillBegin comes
    // to be called.
    TournamentLobby& lobby = TournamentLobby::Current();
    if (!lobby.IsLaunched()) SkillzCrossPlatform::LaunchSkillz(*this);
    platform::tournament::MatchSetup setup;
    setup.gameParams = options.gameParams;
    setup.seed = options.seed;
    lobby.StartMatch(setup);
}

void MatchHost::OnMatchWillBegin(const platform::tournament::Match& match) {
    TQ_DataManager& data = TQ_DataManager::Instance();
    data.ApplyGameParams(match.GameParams);
    if (_options.tutorialDone) TQ_DataManager::SetIsFirstTutorial(false);
    _matchParams = match.GameParams;
    _matchNumber = TournamentLobby::Current().CurrentMatchNumber();
    // Forgets the previous match's page, so HasGame() stays false until the new page has been
    // spawned and pushed, and Game() throws instead of handing out the old game.
    SetPage(nullptr);
    Helper::NavigationRoutes::OpenSceneAsync(Helper::Scene::Game).Forget();
}

// The navigator's injector: the new game page gets the match's wiring before it is pushed.
void MatchHost::OnViewSpawned(platform::Node& view) {
    auto page = view.GetComponentShared<GamePageController>();
    if (!page) return;
    if (auto pool = InGame_PoolManagerPool::TryCreate()) page->SetPool(std::move(pool));
    page->SetVibrationHelper(_options.vibration);
    InGame_Ui& game = *page->InGameUi;
    game.SetObserver(_options.observer);
    game.SetMatchContext(_options.seed, _matchParams);
    // Without a controller in the options, each spawned page gets its own InGame_ItemInfo, so no
    // state held in that object carries over from an earlier match. A controller given there is
    // shared with the caller.
    game.SetItemController(_options.items ? _options.items : std::make_shared<InGame_ItemInfo>());
    SetPage(page);
}

// Relies on everything running on the loop's thread: no owner can let go of the page between the
// expiry test and the use of the raw pointer.
GamePageController* MatchHost::PageOrNull() const {
    // Asked many times a frame: whether the page is still owned costs less than a lock.
    if (_page.expired()) return nullptr;
    // A page may still be owned somewhere after it was destroyed; it then counts as absent too.
    return _pageRaw->IsDestroyed() ? nullptr : _pageRaw;
}

// Both pointers change together, since PageOrNull() takes them to name the same page. A null page
// leaves the weak pointer expired, so the null raw pointer is never followed.
void MatchHost::SetPage(const std::shared_ptr<GamePageController>& page) {
    _page = page;
    _pageRaw = page.get();
}

bool MatchHost::HasGame() const {
    GamePageController* page = PageOrNull();
    return page != nullptr && page->Pushed();
}

// Answers as soon as the page has been spawned, which is before its push has set the game up.
// Callers that need a game in play ask HasGame() first.
InGame_Ui& MatchHost::Game() const {
    GamePageController* page = PageOrNull();
    if (page == nullptr || page->InGameUi == nullptr) throw std::logic_error("MatchHost: no game");
    return *page->InGameUi;
}

GamePageController& MatchHost::Page() const {
    GamePageController* page = PageOrNull();
    if (page == nullptr) throw std::logic_error("MatchHost: no game page");
    return *page;
}

TQ::eInGameStatus MatchHost::GetStatus() const {
    return Game().GetStatus();
}

bool MatchHost::IsAtResult() const {
    // HasGame() comes first, so a missing page gives false here, where Game() alone would throw.
    return HasGame() && Game().GetStatus() == TQ::eInGameStatus::Result;
}

std::vector<MatchCellView> MatchHost::Cells() const {
    std::vector<MatchCellView> out;
    CellsInto(out);
    return out;
}

// Cells come out by card, then by list index. Cards not in play are skipped, so a position in the
// list does not tell the card: with only card 1 active, its cell 0 is out[0]. Use the card and
// index fields instead.
void MatchHost::CellsInto(std::vector<MatchCellView>& out) const {
    out.clear();
    const InGame_Ui& game = Game();
    for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
        if (!game.bingoCardInfo.IsActiveCard(c)) continue;
        const InGame_BingoCard& card = game.bingoCardInfo.bingoCards[static_cast<size_t>(c)];
        InGame_BingoCardView* view = game.GetParts().cardViews[static_cast<size_t>(c)];
        const bool inView = view != nullptr && view->IsInView();
        for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
            const InGame_BingoCardNumber& cell = card.GetCell(i);
            MatchCellView v;
            v.card = c;
            v.index = i;
            v.number = cell.GetNumber();
            v.marked = cell.CheckMarked();
            v.luck = cell.IsLuck();
            // Numbers are zero-based, so 0 is a real number and the test must be >= 0. A cell with
            // -1 is never claimable and is not looked up among the called numbers. An unmarked
            // cell with number 11 becomes claimable once 11 is called, and stops being so when
            // marked.
            v.claimable = !v.marked && v.number >= 0 && game.data->CheckGeneratedBingoNumber(v.number);
            v.inView = inView;
            // A cell without a view is still listed, with a null node, so a driver must test the
            // node before pressing it.
            if (view != nullptr && view->GetParts().cells[static_cast<size_t>(i)] != nullptr)
                v.node = &view->GetParts().cells[static_cast<size_t>(i)]->GetNode();
            out.push_back(v);
        }
    }
}

MatchCellsStamp MatchHost::CellsStamp() const {
    return CellsStampOf(Game());
}

// The stamp's arrays hold two entries and its comparison names indices 0 and 1, so CARD_COUNT must
// not grow past 2 without changing both.
MatchCellsStamp MatchHost::CellsStampOf(const InGame_Ui& game) {
    MatchCellsStamp stamp;
    stamp.game = &game;
    for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
        const auto k = static_cast<size_t>(c);
        // One bit per card: card 0 alone gives 1, card 1 alone gives 2, both give 3.
        if (game.bingoCardInfo.IsActiveCard(c)) stamp.cardsInPlay |= 1 << c;
        const InGame_BingoCardView* view = game.GetParts().cardViews[k];
        stamp.views[k] = view;
        stamp.boundCards[k] = view != nullptr ? view->GetCard() : nullptr;
        stamp.versions[k] = game.bingoCardInfo.bingoCards[k].Version();
    }
    return stamp;
}

std::vector<MatchBallView> MatchHost::BallRow() const {
    std::vector<MatchBallView> out;
    // A game without ball info gives an empty row, not an error.
    if (Game().bingoBallInfo == nullptr) return out;
    for (InGame_BingoBall* ball : Game().bingoBallInfo->GetBalls()) {
        MatchBallView v;
        v.number = ball->GetNumber();
        if (const InGame_BingoBallTimeBar* bar = ball->GetTimeBar()) {
            const InGame_BallTimer timer = bar->Timer();
            v.remainTime = timer.remainTime;
            // All three conditions must hold, so a timer that has reached 0 reads as stopped even
            // while both flags are still set. A ball without a time bar keeps the defaults: no
            // time left and not running.
            v.timerRunning = timer.isShowCompleteBingoBall && timer.isFlowTime && timer.remainTime > 0;
        }
        v.node = &ball->GetNode();
        out.push_back(v);
    }
    return out;
}

int32_t MatchHost::NewestBall() const {
    return Game().bingoBallInfo != nullptr ? Game().bingoBallInfo->GetNowNumber() : -1;
}

namespace {
platform::Node* NodeOf(platform::Button* button) {
    return button != nullptr ? &button->GetNode() : nullptr;
}
}  // namespace

platform::Node* MatchHost::BingoButton(int32_t card) const {
    // The range is checked before Game() is asked, so a bad index gives null even when there is no
    // game. BingoButtonOf does no check of its own, and its cast would turn -1 into a huge array
    // index.
    if (card < 0 || card >= InGame_BingoCardInfo::CARD_COUNT) return nullptr;
    return BingoButtonOf(Game(), card);
}

platform::Node* MatchHost::BingoButtonOf(const InGame_Ui& game, int32_t card) {
    InGame_BingoCardView* view = game.GetParts().cardViews[static_cast<size_t>(card)];
    return view != nullptr ? NodeOf(view->GetParts().btnBingo) : nullptr;
}

platform::Node* MatchHost::PauseButton() const {
    return NodeOf(Game().GetParts().btnPause);
}

platform::Node* MatchHost::CardChangeButton() const {
    return NodeOf(Game().GetParts().btnCardChange);
}

platform::Node* MatchHost::BallToggleButton() const {
    return Game().GetParts().btnBallToggle != nullptr ? &Game().GetParts().btnBallToggle->GetNode() : nullptr;
}

// This and the item queries below follow itemInfo without a test, so the game must already have
// its item controller.
std::vector<platform::Node*> MatchHost::ItemSlots() const {
    return Game().itemInfo->GetSlotNodes();
}

std::vector<Game_Enum::eItemType> MatchHost::ItemSlotTypes() const {
    return Game().itemInfo->GetSlotTypes();
}

void MatchHost::ItemSlotsInto(std::vector<platform::Node*>& out) const {
    Game().itemInfo->GetSlotNodesInto(out);
}

void MatchHost::ItemSlotTypesInto(std::vector<Game_Enum::eItemType>& out) const {
    Game().itemInfo->GetSlotTypesInto(out);
}

InGame_ItemSelection MatchHost::ItemSelection() const {
    return Game().itemInfo->GetSelection();
}

std::vector<InGame_OfferedBall> MatchHost::OfferedItemBalls() const {
    return Game().itemInfo->GetOfferedBalls();
}

platform::Node* MatchHost::CannonFireButton() const {
    return Game().itemInfo->GetCannonFireButton();
}

platform::Node* MatchHost::CannonMarker() const {
    return Game().itemInfo->GetCannonMarker();
}

// Looks the page up once and passes the game on to the static helpers, which is why those take it
// as an argument. Game() throws before anything in `out` is written; otherwise every field is
// refreshed, so `out` can be reused from frame to frame.
void MatchHost::ReadScreenInto(MatchScreenRead& out) const {
    const InGame_Ui& game = Game();
    out.status = game.GetStatus();
    out.cellsStamp = CellsStampOf(game);
    out.pause = NodeOf(game.GetParts().btnPause);
    out.cardChange = NodeOf(game.GetParts().btnCardChange);
    for (int32_t card = 0; card < InGame_BingoCardInfo::CARD_COUNT; ++card)
        out.bingo[static_cast<size_t>(card)] = BingoButtonOf(game, card);
    const InGame_ItemController& items = *game.itemInfo;
    out.selection = items.GetSelection();
    out.cannonFire = items.GetCannonFireButton();
    out.cannonMarker = items.GetCannonMarker();
    items.GetSlotNodesInto(out.slotNodes);
    items.GetSlotTypesInto(out.slotTypes);
}

namespace {
// Searches depth first and never matches the start node itself. An inactive child is skipped with
// everything under it.
platform::Node* FindActiveBelow(platform::Node& node, std::string_view name) {
    if (!node.activeInHierarchy()) return nullptr;
    for (const platform::NodePtr& child : node.Children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->Name() == name) return child.get();
        // A child's whole subtree comes before its next sibling: if the first child contains a
        // deep "Btn_Quit" and the second child is itself named "Btn_Quit", the deep one is
        // returned.
        if (platform::Node* found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

platform::Node* MatchHost::FindActive(std::string_view name) const {
    auto* navigation = VorbelGames::Navigation::SingleNavigation::TryInstance();
    platform::Node* navigationRoot = navigation != nullptr ? &navigation->GetNode().Root() : nullptr;
    // Node::TreeVersion covers the trees under a canvas: with a canvas on both roots, an answer
    // holds until it changes.
    const bool keep = (navigationRoot == nullptr || navigationRoot->HasCanvas()) &&
                      (_screenRoot == nullptr || _screenRoot->HasCanvas());
    // The kept nodes are raw pointers, so they are dropped as soon as the trees change or another
    // navigation root takes over. With `keep` false the stored answers are neither read nor
    // changed.
    if (keep &&
        (_found.treeVersion != platform::Node::TreeVersion() || _found.navigationRoot != navigationRoot)) {
        _found.names.clear();
        _found.nodes.clear();
        _found.treeVersion = platform::Node::TreeVersion();
        _found.navigationRoot = navigationRoot;
    }
    // The two lists run in parallel: names[k] was answered with nodes[k].
    if (keep)
        for (size_t k = 0; k < _found.names.size(); ++k)
            if (_found.names[k] == name) return _found.nodes[k];
    // The navigator's tree wins when both trees hold an active node of that name; the screen root
    // is searched only after a miss there.
    platform::Node* found = navigationRoot != nullptr ? FindActiveBelow(*navigationRoot, name) : nullptr;
    if (found == nullptr && _screenRoot != nullptr) found = FindActiveBelow(*_screenRoot, name);
    if (keep) {
        // Misses are kept as null too, so asking every frame for a popup that is not open costs
        // one full search per tree version.
        _found.names.emplace_back(name);
        _found.nodes.push_back(found);
    }
    return found;
}

platform::Vector2 MatchHost::ScreenPointOf(const platform::Node& node) {
    return platform::ScriptedInput::ScreenCenterOf(node);
}
