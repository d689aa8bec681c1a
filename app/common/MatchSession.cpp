#include "app/common/MatchSession.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"
#include "app/common/EventLogRecorder.h"
#include "app/common/InputLog.h"
#include "game/bots/Bot.h"
#include "game/bots/HostBotView.h"
#include "game/bots/ScriptedBotActions.h"
#include "game/host/MatchHost.h"
#include "game/play/InGame_Ui.h"
#include "game/services/feedback/LocalizeHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Resources.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace app {

namespace {
// The protected stores' secrets of this thread's matches. Each match still starts from an empty
// store; the same secrets let the stores' codec keep its derived keys from one match to the next.
const platform::PrefsSecrets& ThreadSecrets() {
    // Not a thread service: kept across resets on purpose, so the derived keys are reused.
    thread_local const platform::PrefsSecrets secrets = platform::PrefsSecrets::Generate();
    return secrets;
}
// The term tables of a folder, read once per process: the packaged texts never change while it runs,
// and every thread's sessions share them.
const std::vector<std::shared_ptr<const platform::TermTable>>& TermTables(
    const std::filesystem::path& folder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, platform::Localization::Folder> read;
    std::lock_guard lock(mutex);
    auto it = read.find(folder);
    if (it == read.end()) it = read.emplace(folder, platform::Localization::ReadFolder(folder)).first;
    return it->second.tables;
}
}  // namespace

void PrepareMatchThread(const std::optional<std::filesystem::path>& dataFolder) {
    // Every per-thread service starts afresh, so a thread's matches never share state.
    platform::ThreadServices::ResetAll();
    // The player's settings (ConfigHelper) live in this device store too.
    if (dataFolder)
        platform::PlayerPrefs::UseDataFolder(*dataFolder);
    else
        platform::PlayerPrefs::UseMemoryStore(ThreadSecrets());
    // The receipt names the packaged build (read once per process, installed on every thread).
    static const VorbelGames::EasyBuildSettings packaged =
        VorbelGames::EasyBuildSettings::LoadFolder(platform::Resources::AssetRoot()).settings;
    VorbelGames::EasyBuildSettings::Install(packaged);
}

MatchSession::MatchSession(platform::MainLoop& loop, SessionSetup setup)
    : _loop(loop), _setup(std::move(setup)) {
    // The play screen's captions come from the term tables (a match on the core alone shows none).
    platform::Localization::AddTables(TermTables(platform::Resources::AssetRoot() / "localization"));
    Helper::LocalizeHelper::UseDeviceLanguage();
    _ui = std::make_unique<platform::UiSystem>(loop);
    _input = std::make_unique<platform::InputModule>(loop, _queue);
    _finger = std::make_unique<platform::ScriptedInput>();
    _input->AddSource(*_finger);
    if (_setup.extraInput != nullptr) _input->AddSource(*_setup.extraInput);
    _input->SetDispatchObserver([this](const platform::InputEvent& e) { OnInput(e); });
    _appPause = loop.OnApplicationPause().Subscribe([this](const bool& paused) { OnAppPause(paused); });
    _root = platform::Node::Create("Screen");
    _root->AddComponent<platform::Canvas>();
    _root->AddComponent<platform::CanvasScaler>();
    _host = std::make_unique<MatchHost>(loop, *_root);
    _view = std::make_unique<bots::HostBotView>(*_host, loop);
    if (!_setup.bot.empty()) {
        _bot = bots::MakeBot(_setup.bot, _setup.botSeed);
        _actions = std::make_unique<bots::ScriptedBotActions>(*_finger, loop.GetTime());
    }
}

MatchSession::~MatchSession() {
    if (_recorder) _recorder->Finish();
    if (_input && _finger) _input->RemoveSource(*_finger);
    if (_input && _setup.extraInput != nullptr) _input->RemoveSource(*_setup.extraInput);
    if (_input) _input->SetDispatchObserver({});
    _host.reset();
    // A pointer's press or hover keeps its node, and so its page, alive past the tree.
    if (_ui) _ui->GetEventSystem().ReleasePointers();
    if (_root) _root->DestroyImmediate();
    // The game's pages go now, while the thread's stores live (views reset before stores): a
    // result panel that goes writes the bests it has not written yet, which at thread exit would
    // meet a destroyed store.
    platform::ThreadServices::ResetAll();
}

void MatchSession::Start() {
    ::MatchOptions options;
    options.seed = _setup.seed;
    for (const auto& [name, value] : _setup.params) options.gameParams[name] = value;
    options.tutorialDone = _setup.tutorialDone;
    options.observer = this;
    _started = true;
    _host->StartMatch(options);
}

void MatchSession::AfterFrame() {
    HashIfDue();
    if (!_bot) return;
    if (_bot->LooksAtTheScreen()) _view->Refresh();
    _bot->Act(*_view, *_actions);
}

void MatchSession::HashIfDue() {
    if (!_recorder || _result || !_host->HasGame() || !_hashClock.Due(SincePlay())) return;
    _recorder->OnHash(MakeHash(_host->Game().Core(), &_host->Game(), _playMark, false));
}

void MatchSession::OnInput(const platform::InputEvent& event) {
    // Nothing in a match scrolls: the wheel is not logged.
    if (!_recorder || event.type == platform::InputEventType::Scroll) return;
    // A mouse hovering over the window commands nothing; a move of a pressed pointer is a drag.
    const auto& pressed = _input->pressedPointers();
    if (event.type == platform::InputEventType::PointerMove &&
        std::find(pressed.begin(), pressed.end(), event.pointerId) == pressed.end())
        return;
    _recorder->OnInput(DescribeInput(event, _loop.GetTime(), _host.get()));
}

void MatchSession::OnAppPause(bool paused) {
    if (_recorder) _recorder->OnInput(DescribeAppPause(paused, _loop.GetTime()));
}

bool MatchSession::IsOver() const {
    if (!_started) return false;
    const auto& lobby = platform::tournament::TournamentLobby::Current();
    if (lobby.LastMatchNumber() > 0 && !lobby.IsMatchInProgress()) return true;
    // The result panel submits once its score lines have counted up: the match is over once the
    // platform has taken the score, or shown its own results after the retries.
    if (!_result || !_setup.overAtSubmission) return false;
    const auto outcome = lobby.Ledger().OutcomeOf(lobby.LastMatchNumber());
    return outcome.submittedScore.has_value() || outcome.fallbackScore.has_value();
}

double MatchSession::SincePlay() const {
    if (!_playGameTime) return std::numeric_limits<double>::quiet_NaN();
    return _loop.GetTime().time - *_playGameTime;
}

MatchOutcome MatchSession::Outcome() const {
    MatchOutcome o;
    o.seed = _setup.seed;
    o.endReason = _endReason;
    o.frames = _loop.GetTime().frameCount;
    if (_result) o.score = *_result;
    o.counts = _counter.Counts();
    if (_host->HasGame()) o.receipt = OutcomeReceipt(_host->Game().Core(), _setup.params);
    o.ok = IsOver() && _result.has_value();
    if (!o.ok)
        o.error = _result ? "control never went back to the platform" : "the match never reached its result";
    return o;
}

// ---- Observer: the session keeps what it reports and passes every event to the log ----

void MatchSession::OnSubmit(int32_t attempt, bool ok) {
    if (_recorder) _recorder->OnSubmit(attempt, ok);
}

void MatchSession::OnFallback() {
    if (_recorder) _recorder->OnFallback();
}

void MatchSession::OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& info) {
    if (_setup.events && !_recorder)
        _recorder =
            std::make_unique<EventLogRecorder>(*_setup.events, _setup.params, _host->Game().bingoCardInfo);
    if (!_recorder) return;
    _recorder->OnMatch(t, info);
    const std::string player = !_setup.player.empty() ? _setup.player
                               : _setup.bot.empty()   ? "you"
                                                      : _setup.bot;
    _recorder->OnReceipt(t, MakeReceipt(_host->Game().Core(), player));
}

void MatchSession::OnState(const InGame_EventTime& t, TQ::eInGameStatus status) {
    if (status == TQ::eInGameStatus::Play && !_playGameTime) {
        _playGameTime = t.gameTime;
        _playMark = PlayMark::Now();
    }
    if (_recorder) _recorder->OnState(t, status);
}

void MatchSession::OnBall(const InGame_EventTime& t, int32_t number, bool replaced) {
    _balls.push_back(number);
    _view->OnBall(number);
    _counter.OnBall(t, number, replaced);
    if (_recorder) _recorder->OnBall(t, number, replaced);
}

void MatchSession::OnMark(const InGame_EventTime& t, const InGame_MarkEvent& mark) {
    _counter.OnMark(t, mark);
    if (_recorder) _recorder->OnMark(t, mark);
}

void MatchSession::OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& wrong) {
    _counter.OnWrongMark(t, wrong);
    if (_recorder) _recorder->OnWrongMark(t, wrong);
}

void MatchSession::OnBingo(const InGame_EventTime& t, int32_t card, int32_t lines, bool covered) {
    _counter.OnBingo(t, card, lines, covered);
    if (_recorder) _recorder->OnBingo(t, card, lines, covered);
}

void MatchSession::OnBingoPoints(const InGame_EventTime& t, int32_t card, int32_t points, int32_t score) {
    if (_recorder) _recorder->OnBingoPoints(t, card, points, score);
}

void MatchSession::OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& wrong) {
    _counter.OnWrongBingo(t, wrong);
    if (_recorder) _recorder->OnWrongBingo(t, wrong);
}

void MatchSession::OnFever(const InGame_EventTime& t) {
    _counter.OnFever(t);
    if (_recorder) _recorder->OnFever(t);
}

void MatchSession::OnTimeAdd(const InGame_EventTime& t, float seconds) {
    if (_recorder) _recorder->OnTimeAdd(t, seconds);
}

void MatchSession::OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) {
    _counter.OnItemGrant(t, slot, item);
    if (_recorder) _recorder->OnItemGrant(t, slot, item);
}

void MatchSession::OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) {
    _counter.OnItemUse(t, slot, item);
    if (_recorder) _recorder->OnItemUse(t, slot, item);
}

void MatchSession::OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) {
    _endReason = std::string(ToName(reason));
    _counter.OnEnd(t, reason, remain);
    if (_recorder) _recorder->OnEnd(t, reason, remain);
}

void MatchSession::OnResult(const InGame_EventTime& t, const FinalScore& score) {
    _result = score;
    if (!_recorder) return;
    _recorder->OnResult(t, score);
    const InGame_MatchCore& core = _host->Game().Core();
    _recorder->OnBalls(core.GetDrawnBalls());
    _recorder->OnHash(MakeHash(core, &_host->Game(), _playMark, true));
}

}  // namespace app
