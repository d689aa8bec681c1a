/*
 * Builds the title page and leads its buttons to the match flow or to popups. Inject supplies the
 * match flow, Awake binds the nodes that CreateView named, and each OnPush starts a server check
 * that decides whether the company button appears. The two coroutines hold the page's node over
 * their waits and ask IsDestroyed before acting on the outcome, because the page can be closed in
 * the meantime.
 */
#include "game/shell/title/TitlePageController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include <stdexcept>

#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionViews.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/ShellViewKit.h"
#include "game/shell/popups/TournamentPopupController.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;
using Helper::AudioHelper;
using Helper::NavigationHelper;
using Helper::Popup;
using platform::Task;
using VorbelGames::Navigation::DialogResult;

platform::NodePtr TitlePageController::CreateView() {
    platform::NodePtr root = platform::Node::Create("TitlePage");
    AddFullImage(*root, "Background", "Ui/Title/bg");
    AddImage(*root, "Glow", "Ui/Common/glow", 540, 560, 1000, 1000, platform::Color{1, 1, 1, 0.25f});
    AddImage(*root, "Logo", "Ui/Title/logo", 540, 560, 820, 420);
    AddText(*root, "Text_Subtitle", Helper::LocalizeHelper::FromUI("Title_Subtitle"), 540, 830, 800, 70,
            {50, Palette::GOLD, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddButton(*root, "Btn_Start", "Ui/Common/btn_green", 540, 1230, 660, 200,
              Helper::LocalizeHelper::FromUI("Title_Play"), 96);
    platform::Button& settings = AddButton(*root, "Btn_Settings", "Ui/Common/circle", 975, 115, 130, 130);
    settings.image()->color = platform::Color::FromRgb(0x5B3FB0);
    AddImage(settings.GetNode(), "Icon", "Ui/Common/icon_settings", 540, 960, 84, 84);
    AddButton(*root, "Btn_Vorbel", "Ui/Common/btn_purple", 540, 1470, 500, 120,
              Helper::LocalizeHelper::FromUI("More_Title"), 46);
    // A group node of its own, so that OnPush can hide the panel and its text with one call.
    platform::Node& cheat = Stretch(Child(*root, "Cheat"));
    AddImage(cheat, "Panel", "Ui/Common/panel_dark", 540, 1700, 600, 90);
    AddText(cheat, "Text_PlayCountForReview", "", 540, 1700, 560, 60, {34, Palette::WHITE});
    // The maker's other games: hidden until the campaign fetch has given their lists.
    VorbelGames::CrossPromotionViews::AddMainCrossPromotion(*root, {540, 1685, 900, 230}, 3);
    VorbelGames::CrossPromotionViews::AddVideoCrossPromotion(*root, 540, 1000).Transform().localScale = {
        0.9f, 0.9f, 1};
    AddText(*root, "Text_Footer", "© VorbelGames", 540, 1860, 600, 50, {30, platform::Color{1, 1, 1, 0.7f}});
    // Comes last, when all the nodes that Awake searches for are in the tree.
    root->AddComponent<TitlePageController>();
    return root;
}

void TitlePageController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void TitlePageController::Inject(platform::DiContainer& container) {
    _matchFlow = container.TryResolve<Tarnok::IMatchFlow>();
    // Fails at injection, so a missing binding shows when the page is set up and not at the
    // player's first click on start.
    if (!_matchFlow) throw std::logic_error("TitlePageController: the container binds no IMatchFlow");
}

void TitlePageController::Awake() {
    PageController::Awake();
    const platform::Node& root = GetNode();
    startButton = &FindPart<platform::Button>(root, "Btn_Start");
    settingsButton = &FindPart<platform::Button>(root, "Btn_Settings");
    vorbelButton = &FindPart<platform::Button>(root, "Btn_Vorbel");
    cheatObj = &FindPart<platform::Node>(root, "Cheat");
    // The paths must match the node names in CreateView; this text is found through its parent
    // group.
    textCheatPlayCountForReview = &FindPart<platform::Text>(root, "Cheat/Text_PlayCountForReview");
    crossPromotion = &FindPart<VorbelGames::MainCrossPromotion>(root, "MainCrossPromotion");
    videoCrossPromotion = &FindPart<VorbelGames::VideoCrossPromotion>(root, "VideoCrossPromotion");
    SetActiveBackKey(true);
    startButton->onClick.AddListener([this] { StartButton_Click(); });
    settingsButton->onClick.AddListener([this] { SettingsButton_Click(); });
    // Hidden from the beginning; only ServerCheckAsync shows it, after the connector has proved
    // usable.
    vorbelButton->GetNode().SetActive(false);
    vorbelButton->onClick.AddListener([this] { VorbelButton_Click(); });
}

void TitlePageController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PageController::OnPush(parameters);
    cheatObj->SetActive(false);
    // Not awaited, so the push does not wait for the server. The token lets the check notice that
    // it was cancelled while waiting.
    ServerCheckAsync(Token()).Forget();
    TQ_DataManager::Instance().SetMatchDefaults();
}

void TitlePageController::OnPop() {
    PageController::OnPop();
    // The counterpart of TitleSceneController::Start, which starts this music; the page stops it
    // when it is popped.
    AudioHelper::Stop(Helper::Bgm::bgm_title);
}

void TitlePageController::OnBackKey() {
    NavigationHelper::PushPopup(Popup::GameExitPopup, nullptr);
}

void TitlePageController::SettingsButton_Click() {
    AudioHelper::PlayUiButtonSound();
    auto parameters = NavigationHelper::SpawnParam();
    parameters->Set(Helper::ParameterKey::IS_FROM_TITLE, true);
    NavigationHelper::PushPopup(Popup::PausePopup, parameters);
}

void TitlePageController::StartButton_Click() {
    // Inject refuses an empty match flow, so a null pointer here means that Inject never ran for
    // this page.
    if (!_matchFlow) throw std::logic_error("TitlePageController: spawned without injection");
    _matchFlow->ToGame();
}

void TitlePageController::VorbelButton_Click() {
    NavigationHelper::PushPopup(Popup::CrossPromotionPopup, nullptr);
}

Task<void> TitlePageController::ShowTestWorkflowAsync() {
    // Keeps the node, and with it this component, alive until the coroutine ends; the members are
    // used again after the waits.
    platform::NodePtr keep = GetNodePtr();
    // Named tasks: g++ 12 mishandles non-trivial temporaries in a co_await expression.
    Task<NavigationHelper::PopupController*> push =
        NavigationHelper::PushPopupAsync(Popup::TournamentPopup, nullptr);
    NavigationHelper::PopupController* popup = co_await push;
    // No popup was opened, so there is no answer to wait for.
    if (!popup) co_return;
    // Asked before the wait: the popup is gone once it has answered.
    const bool isTournamentPopup = dynamic_cast<TournamentPopupController*>(popup) != nullptr;
    Task<DialogResult> wait = popup->WaitForPopAsync();
    const DialogResult result = co_await wait;
    // Any result other than Ok leaves the player on the title page. IsDestroyed is needed besides
    // `keep`, which holds the memory but does not stop the page from being destroyed during the
    // wait.
    if (result == DialogResult::Ok && isTournamentPopup && !IsDestroyed()) _matchFlow->ToGame();
}

Task<void> TitlePageController::ServerCheckAsync(platform::CancellationToken token) {
    // The caller forgets the task, so the coroutine itself has to hold the node over the wait.
    platform::NodePtr keep = GetNodePtr();
    _serverCheckRunning = true;
    // Hides the button again on a repeated push, so that the result of an earlier check does not
    // show while the new one runs.
    vorbelButton->GetNode().SetActive(false);
    VorbelGames::ServerConnector* connector = VorbelGames::ServerConnector::Instance();
    // Without a connector there is nothing to wait for; the last line then leaves the button
    // hidden.
    if (connector) {
        Task<void> connect = connector->WaitForManuallyConnect();
        co_await connect;
    }
    // Cleared before the early return below, so a cancelled check does not leave the page
    // reporting that it still runs.
    _serverCheckRunning = false;
    if (token.IsCancellationRequested() || IsDestroyed()) co_return;
    // The pointer is tested first, so IsUsable is not called on a null connector.
    vorbelButton->GetNode().SetActive(connector && connector->IsUsable());
}
