#include "app/common/RoadSession.h"

#include <limits>
#include <stdexcept>

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"
#include "app/common/AppOptions.h"
#include "game/bots/Bot.h"
#include "game/bots/HostBotView.h"
#include "game/bots/ScriptedBotActions.h"
#include "game/host/MatchHost.h"
#include "game/play/InGame_Ui.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/app/ShellApplication.h"
#include "game/shell/pages/GamePageController.h"
#include "game/shell/title/TitlePageController.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/assets/AssetFolder.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundCatalogue.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceFacts.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/localization/Localization.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Resources.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

namespace app {

namespace {

using VorbelGames::Navigation::SingleNavigation;

// Frames the bot leaves a shell button alone after tapping it, so that one press is one tap.
constexpr long TAP_QUIET_FRAMES = 30;
// Frames a screen stays still before a stop counts as reached (fades and slides have ended).
constexpr long SETTLE_FRAMES = 30;
// Frames with no tween moving and no request outstanding before a picture is taken.
constexpr long REST_FRAMES = 2;
// The title settled with no request under way for this long and still no MORE GAMES button: the
// server check has failed and nothing will show it.
constexpr long MORE_GAMES_WAIT_FRAMES = 600;
// A picture of the MORE GAMES list scrolled: the drag, then long enough for more games asked for
// past the start to arrive (half a second) and the request to clear (1.5 s more).
constexpr long SCROLL_DRAG_FRAMES = 20;
constexpr long SCROLL_SHOW_FRAMES = 150;

const char* PAUSE_POPUP = "PausePopup";
const char* MORE_GAMES_POPUP = "CrossPromotionPopup";
const char* TITLE_PAGE = "TitlePage";

}  // namespace

RoadSession::RoadSession(platform::MainLoop& loop, RoadSetup setup) : _loop(loop), _setup(std::move(setup)) {
    // What the shell expects in place before it is built.
    _ui = std::make_unique<platform::UiSystem>(loop);
    _input = std::make_unique<platform::InputModule>(loop, _queue);
    _finger = std::make_unique<platform::ScriptedInput>();
    _input->AddSource(*_finger);
    if (_setup.dataFolder)
        platform::PlayerPrefs::UseDataFolder(*_setup.dataFolder);
    else
        platform::PlayerPrefs::UseMemoryStore();
    if (!_setup.assetRoot.empty()) platform::Resources::SetAssetRoot(_setup.assetRoot);
    const std::filesystem::path assets = platform::Resources::AssetRoot();
    // Relative names under an empty folder would be read from the working folder.
    if (assets.empty()) throw std::runtime_error(platform::AssetFolder::Find().error);

    auto sounds = platform::SoundCatalogue::LoadFolder(assets / "sounds");
    std::unique_ptr<platform::AudioBackend> backend;
    if (_setup.audio) backend = _setup.audio();
    if (!backend) {
        auto silent = std::make_unique<platform::NullAudioBackend>();
        silent->SetRecording(false);  // a long run would keep every call
        backend = std::move(silent);
    }
    platform::Audio::Install(std::make_unique<platform::AudioMixer>(sounds.catalogue, std::move(backend)));
    if (_setup.haptics) platform::Haptics::Install(_setup.haptics());
    platform::Localization::LoadFolder(assets / "localization");
    VorbelGames::EasyBuildSettings build = VorbelGames::EasyBuildSettings::LoadFolder(assets).settings;
    platform::DeviceSetup device;
    device.application = build.ToApplicationInfo();
    device.dataFolder = _setup.dataFolder;
    platform::Device::Install(std::make_shared<platform::DeviceFacts>(std::move(device)));
    VorbelGames::EasyBuildSettings::Install(std::move(build));
    if (_setup.analytics && _setup.dataFolder)
        platform::AnalyticsClient::Install(
            platform::JsonLinesAnalyticsClient::InDataFolder(*_setup.dataFolder));
    if (_setup.serverUrl) VorbelGames::ServerHelper::SetUrl(*_setup.serverUrl);
    if (_setup.requestTimeoutSeconds > 0)
        VorbelGames::ServerHelper::SetRequestTimeoutSeconds(_setup.requestTimeoutSeconds);

    Tarnok::ShellOptions options;
    options.assetRoot = assets;
    options.serverUrl = _setup.serverUrl;
    const uint64_t first = _setup.seed;
    options.lobbySeeds = [first](uint64_t matchNumber) { return first + matchNumber - 1; };
    _app = std::make_unique<Tarnok::ShellApplication>(std::move(options));

    AllowLocalServer();

    _host = std::make_unique<MatchHost>(loop);
    _view = std::make_unique<bots::HostBotView>(*_host, loop);
    // The shell wires each game page it spawns; the session then watches that page's match.
    _app->Installer().AddSpawnHook([this](platform::Node& view, platform::DiContainer&) {
        auto page = view.GetComponentShared<GamePageController>();
        if (!page || page->InGameUi == nullptr) return;
        page->InGameUi->SetObserver(this);
        _host->Follow(page);
    });
    if (!_setup.bot.empty()) {
        _bot = bots::MakeBot(_setup.bot, _setup.botSeed);
        _actions = std::make_unique<bots::ScriptedBotActions>(*_finger, loop.GetTime());
    }
}

RoadSession::~RoadSession() {
    _bot.reset();
    _view.reset();
    _host.reset();
    _app.reset();
    if (_input && _finger) _input->RemoveSource(*_finger);
    platform::ThreadServices::ResetAll();
}

void RoadSession::AllowLocalServer() {
    // A host with no network interface up counts as offline, and the connector would wait for a
    // network for ever; a server on this machine needs none.
    const VorbelGames::ServerConnector* connector = _app->Connector();
    if (connector == nullptr || !IsLoopbackUrl(connector->serverUrl)) return;
    if (platform::Reachability::InternetReachability() != platform::NetworkReachability::NotReachable) return;
    platform::Reachability::SetOverride(platform::NetworkReachability::ReachableViaLocalArea);
    platform::PlatformLog::Info(
        "[Road] no network interface is up; the server on this machine is reached directly");
}

void RoadSession::Start() {
    _started = true;
    _app->Start();
}

double RoadSession::SincePlay() const {
    if (!_playGameTime || _stage != eRoadStage::Match) return std::numeric_limits<double>::quiet_NaN();
    return _loop.GetTime().time - *_playGameTime;
}

bool RoadSession::NavigatorIdle() const {
    const SingleNavigation* nav = SingleNavigation::TryInstance();
    return nav != nullptr && !nav->IsBusy() && nav->TransitionLockCount() == 0;
}

std::string RoadSession::TopView() const {
    const SingleNavigation* nav = SingleNavigation::TryInstance();
    return nav != nullptr ? nav->GetTopViewName() : std::string();
}

bool RoadSession::TweensAtRest() const {
    // Endless loops (a pulsing button) never end, and game-time tweens stand still while the
    // game's time is paused: neither keeps a screen from counting as settled.
    const bool gameTimeStill = platform::Time::timeScale() < 0.001f;
    if (platform::Graphic::AnyCrossFading()) return false;
    for (const platform::TweenPtr& tween : platform::TweenManager::For(_loop).All()) {
        if (!tween->IsPlaying() || tween->Duration() == platform::Tween::INFINITE_DURATION) continue;
        if (gameTimeStill && !tween->IsIndependentUpdate()) continue;
        return false;
    }
    return true;
}

bool RoadSession::RequestsPending() const {
    const platform::HttpClient* client = platform::HttpClient::TryCurrent();
    return client != nullptr && client->ActiveCount() > 0;
}

bool RoadSession::OnlyWaitingForRequests() const {
    return _stage == eRoadStage::Left && NavigatorIdle() && RequestsPending();
}

void RoadSession::AfterFrame() {
    if (!_started || _stage == eRoadStage::Done) return;
    ReadStage();
    CheckStop();
    if (_bot && !_atStop) Drive();
}

void RoadSession::ReadStage() {
    const eRoadStage before = _stage;
    if (_app->LobbyScreen().IsShown()) {
        _stage = eRoadStage::Lobby;
    } else if (TopView() == TITLE_PAGE) {
        _stage = _leftLobby ? eRoadStage::Left : eRoadStage::Title;
    } else if (_host->HasGame()) {
        _stage = eRoadStage::Match;
    }
    if (before == eRoadStage::Match && _stage != eRoadStage::Match) EndMatchOutcome();
    const std::string top = TopView();
    if (_stage != before || top != _topView) _settledFrames = 0;
    _topView = top;
    if (NavigatorIdle())
        ++_settledFrames;
    else
        _settledFrames = 0;
    if (TweensAtRest() && !RequestsPending())
        ++_restFrames;
    else
        _restFrames = 0;
    if (_stage == eRoadStage::Left && NavigatorIdle() && !RequestsPending()) _stage = eRoadStage::Done;
}

void RoadSession::CheckStop() {
    if (_atStop) return;
    switch (_setup.stop) {
        case eRoadStop::None:
            return;
        // Pictures wait for the screen to settle: transitions and tweens done, requests answered (the
        // title's banner fills from downloads).
        case eRoadStop::Title:
            _atStop = _stage == eRoadStage::Title && _settledFrames >= SETTLE_FRAMES &&
                      _restFrames >= REST_FRAMES && !RequestsPending();
            return;
        case eRoadStop::MoreGames:
            _atStop = _moreGamesPressed && TopView() == MORE_GAMES_POPUP && _settledFrames >= SETTLE_FRAMES &&
                      _restFrames >= REST_FRAMES && !RequestsPending() && ScrolledForPicture();
            return;
        case eRoadStop::Lobby:
            _atStop =
                _stage == eRoadStage::Lobby && _settledFrames >= SETTLE_FRAMES && _restFrames >= REST_FRAMES;
            return;
        case eRoadStop::Match:
            _atStop = SincePlay() >= _setup.stopAt;
            return;
        case eRoadStop::Pause:
            _atStop = _pausePressed && TopView() == PAUSE_POPUP && _settledFrames >= SETTLE_FRAMES / 3 &&
                      _restFrames >= REST_FRAMES;
            return;
        case eRoadStop::Result:
            // The button grows in; the picture waits until it has.
            if (_stage == eRoadStage::Match && _host->IsAtResult() &&
                bots::HostBotView::FindSubmitButton(*_host) != nullptr)
                ++_submitShownFrames;
            _atStop = _submitShownFrames >= SETTLE_FRAMES;
            return;
    }
}

bool RoadSession::ScrolledForPicture() {
    if (_setup.scroll == 0) return true;
    const long now = _loop.GetTime().frameCount;
    if (_scrolledAtFrame < 0) {
        const platform::ScrollRect* list = nullptr;
        for (platform::Canvas* canvas : platform::Canvas::EnabledCanvases())
            for (platform::ScrollRect* s : canvas->GetNode().GetComponentsInChildren<platform::ScrollRect>())
                if (s->isActiveAndEnabled()) list = s;
        if (list == nullptr) return true;  // nothing to scroll: the picture as it is
        const platform::Vector2 from = MatchHost::ScreenPointOf(list->GetNode());
        _finger->Drag(from, from + platform::Vector2{0, _setup.scroll}, SCROLL_DRAG_FRAMES);
        _scrolledAtFrame = now;
        return false;
    }
    return now >= _scrolledAtFrame + SCROLL_DRAG_FRAMES + SCROLL_SHOW_FRAMES;
}

void RoadSession::TapNode(const platform::Node& node) {
    _actions->Tap(MatchHost::ScreenPointOf(node), 2);
    _quietUntilFrame = _loop.GetTime().frameCount + TAP_QUIET_FRAMES;
}

void RoadSession::Drive() {
    if (_stage == eRoadStage::Match) {
        DriveMatch();
        return;
    }
    if (_loop.GetTime().frameCount < _quietUntilFrame || !NavigatorIdle()) return;
    if (_stage == eRoadStage::Title) {
        if (_setup.stop == eRoadStop::Title) return;
        auto* title =
            Helper::NavigationHelper::GetViewController<TitlePageController>(Helper::Page::TitlePage);
        if (_setup.stop == eRoadStop::MoreGames) {
            // Opened once the server check has shown the button; held there for its picture.
            if (title == nullptr || _moreGamesPressed || _settledFrames < SETTLE_FRAMES || RequestsPending())
                return;
            if (title->vorbelButton->GetNode().activeInHierarchy()) {
                TapNode(title->vorbelButton->GetNode());
                _moreGamesPressed = true;
            } else if (_settledFrames >= MORE_GAMES_WAIT_FRAMES) {
                _stopError =
                    "the title shows no MORE GAMES button: it appears once a game server has passed the "
                    "version check (--server URL)";
            }
            return;
        }
        if (title != nullptr && title->startButton != nullptr) TapNode(title->startButton->GetNode());
    } else if (_stage == eRoadStage::Lobby) {
        if (_setup.stop == eRoadStop::Lobby) return;
        TournamentLobbyScreen& lobby = _app->LobbyScreen();
        if (_matchesBegun < _setup.matches) {
            TapNode(lobby.PlayButton(_setup.tournament).GetNode());
        } else {
            TapNode(lobby.LeaveButton().GetNode());
            _leftLobby = true;
        }
    }
}

void RoadSession::DriveMatch() {
    if (!_host->HasGame()) return;
    _view->Refresh();
    if (_setup.stop == eRoadStop::Pause && SincePlay() >= _setup.stopAt) {
        // Held in the pause popup for its picture: the match bot would resume at once.
        if (!_pausePressed) {
            if (auto pause = _view->PauseButton()) {
                _actions->Tap(pause->centre, 2);
                _pausePressed = true;
            }
        }
        return;
    }
    // Held at the result for its picture: the match bot would submit at once.
    if (_setup.stop == eRoadStop::Result && _submitShownFrames > 0) return;
    _bot->Act(*_view, *_actions);
}

void RoadSession::EndMatchOutcome() {
    if (_outcomes.empty()) return;
    MatchOutcome& o = _outcomes.back();
    if (o.ok || !o.error.empty()) return;
    o.frames = _loop.GetTime().frameCount;
    o.ok = _stage == eRoadStage::Lobby && _resultSeen;
    if (!o.ok)
        o.error =
            _resultSeen ? "control never went back to the platform" : "the match never reached its result";
}

// ---- Observer: what each match comes to ----

void RoadSession::OnMatch(const InGame_EventTime&, const InGame_MatchInfo&) {
    MatchOutcome o;
    o.seed = _setup.seed + static_cast<uint64_t>(_matchesBegun);
    _outcomes.push_back(o);
    ++_matchesBegun;
    // Each match gets a fresh look at the screen (its own called balls) and a fresh player.
    _view = std::make_unique<bots::HostBotView>(*_host, _loop);
    if (_actions) _bot = bots::MakeBot(_setup.bot, _setup.botSeed + static_cast<uint64_t>(_matchesBegun - 1));
    _playGameTime.reset();
    _resultSeen = false;
    _pausePressed = false;
}

void RoadSession::OnState(const InGame_EventTime& t, TQ::eInGameStatus status) {
    if (status == TQ::eInGameStatus::Play && !_playGameTime) _playGameTime = t.gameTime;
}

void RoadSession::OnBall(const InGame_EventTime&, int32_t number, bool) {
    _view->OnBall(number);
}

void RoadSession::OnEnd(const InGame_EventTime&, InGame_EndReason reason, float) {
    if (!_outcomes.empty()) _outcomes.back().endReason = std::string(ToName(reason));
}

void RoadSession::OnResult(const InGame_EventTime&, const FinalScore& score) {
    if (_outcomes.empty()) return;
    _outcomes.back().score = score;
    _resultSeen = true;
}

}  // namespace app
