/*
 * Carries a tournament match between the platform, the match data, the scene router and the game
 * server's reports. A begin callback stores a description of the match, sends the begin report,
 * fills the match data and changes to the game scene; the ways of ending a match pass the score to
 * the platform and send the end report from that stored description. Coroutines that use the
 * controller after a scene change check a lifetime token first, because it may be gone by then.
 */
#include "game/match/SkillzGameController.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/match/SkillzMatchAnalytics.h"
#include "game/match/SkillzNavigationRouter.h"
#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/ConfigHelper.h"
#include "game/services/feedback/NoticeHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/tournament/SkillzCrossPlatform.h"

using platform::tournament::Match;
using platform::tournament::SkillzCrossPlatform;
using VorbelGames::Logging::Log;
using VorbelGames::Server::Skillz::Analytics;

namespace {
// One controller per thread, reached by both Instance() and the reset entry below.
std::unique_ptr<SkillzGameController>& Slot() {
    thread_local std::unique_ptr<SkillzGameController> controller;
    return controller;
}
}  // namespace

SkillzGameController& SkillzGameController::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SkillzGameController>();
    return *slot;
}

namespace {
// The reset empties the slot of the thread it runs on; the next Instance() call there builds a new
// controller.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Owners, "game.SkillzGameController",
                                              [] { Slot().reset(); }};
}  // namespace

SkillzGameController::SkillzGameController()
    : _router(std::make_shared<SkillzNavigationRouter>()),
      _today([] { return TQ_BestRecords::LocalDate(std::chrono::system_clock::now()); }) {}

SkillzGameController::~SkillzGameController() {
    // Tells suspended coroutines and pending report handlers, which hold copies of the token, to
    // stop before they touch this object.
    _lifetime.Cancel();
}

// Returns a shared copy; the coroutines keep it in a local, so the router outlives their await
// even if it is replaced meanwhile.
std::shared_ptr<SkillzSceneRouter> SkillzGameController::Router() const {
    if (!_router)
        throw std::logic_error("SkillzGameController: the scene router was cleared (SetSceneRouter)");
    return _router;
}

platform::Task<void> SkillzGameController::ToGame(std::string /*tournamentName*/) {
    // Taken before the await, because afterwards `this` may no longer exist to ask.
    const platform::CancellationToken life = _lifetime.Token();
    std::shared_ptr<SkillzSceneRouter> router = Router();
    co_await router->ChangeToBlankScene();
    if (life.IsCancellationRequested()) co_return;  // the controller is gone

    Helper::AudioHelper::StopBus(Helper::Bus::bgm);
    SkillzCrossPlatform::setSFXVolume(Helper::ConfigHelper::SfxVolume());
    SkillzCrossPlatform::setSkillzMusicVolume(Helper::ConfigHelper::MusicVolume());
    SkillzCrossPlatform::setSkillzBackgroundMusic(MENU_MUSIC_FILE);
    SkillzCrossPlatform::LaunchSkillz(*this);
}

platform::Task<void> SkillzGameController::StartMatch(std::string tournamentName) {
    // This path stores no match description, so unless one is left from OnMatchWillBegin, a later
    // end report is only logged as not sent.
    TQ_DataManager::Instance().SetMatchForTournamentName(tournamentName);
    co_await CommonStart();
}

platform::Task<void> SkillzGameController::ToTitle() {
    std::shared_ptr<SkillzSceneRouter> router = Router();
    co_await router->ChangeToTitleScene();
}

void SkillzGameController::OnMatchWillBegin(const Match& match) {
    // Fails before anything changes when the wiring is incomplete.
    Router();

    if (SkillzMatchDesc::FindCurrentPlayer(match) == nullptr)
        Log::Warning(LOG_CATEGORY, "The match record names no current player; the reports carry player 0");
    _storedMatchDesc = SkillzMatchDesc::FromMatch(match, SkillzCrossPlatform::GetEnvironment());
    Analytics::BeginMatchRoutine(*_storedMatchDesc, _lifetime.Token(), ReportFailed("begin")).Forget();

    TQ_DataManager& data = TQ_DataManager::Instance();
    // Defaults first, then the match's own parameters on top; the other way round the defaults
    // would overwrite what the match asks for.
    data.SetMatchDefaults();
    data.ApplyGameParams(match.GameParams);
    CommonStart().Forget();
}

platform::Task<void> SkillzGameController::CommonStart() {
    // The check reads playCardType, so both callers fill the match data before they come here.
    CheckBestRecord();
    std::shared_ptr<SkillzSceneRouter> router = Router();
    co_await router->ChangeToGameScene();
}

void SkillzGameController::CheckBestRecord() {
    TQ_DataManager& data = TQ_DataManager::Instance();
    // The date is asked for at each match start, so a controller that lives past midnight uses the
    // new day.
    TQ_BestRecords::CheckBestRecord(data, Game_Enum::ToName(data.playCardType), _today());
}

void SkillzGameController::OnSkillzWillExit() {
    Router()->ChangeToTitleScene().Forget();
}

// Passes on the score alone. The end report is left to OnSuccess_SubmitScore, which also takes the
// play time.
void SkillzGameController::SubmitScore(int32_t score, int32_t /*playTime*/, SuccessCallback success,
                                       FailureCallback failure) {
    SkillzCrossPlatform::SubmitScore(score, std::move(success), std::move(failure));
}

void SkillzGameController::OnSuccess_SubmitScore(int32_t score, int32_t playTime) {
    StartEndReport(score, playTime);
}

// Sends the end report at once, without waiting for an answer about the score. Like
// OnSuccess_SubmitScore it keeps the stored description, so using both for one match would send
// two end reports.
platform::Task<void> SkillzGameController::ForceSubmitScore(int32_t score, int32_t playTime) {
    SkillzCrossPlatform::DisplayTournamentResultsWithScore(score);
    StartEndReport(score, playTime);
    co_return;
}

platform::Task<void> SkillzGameController::ReturnToSkillz() {
    Helper::AudioHelper::StopBus(Helper::Bus::bgm);
    Helper::AudioHelper::StopBus(Helper::Bus::fx);
    SkillzCrossPlatform::ReturnToSkillz();
    co_return;
}

platform::Task<void> SkillzGameController::EndMatch(int32_t score, int32_t playTime) {
    const platform::CancellationToken life = _lifetime.Token();
    std::shared_ptr<SkillzSceneRouter> router = Router();
    co_await router->ChangeToBlankScene();
    if (life.IsCancellationRequested()) co_return;

    SkillzCrossPlatform::ReportFinalScore(score);
    StartEndReport(score, playTime);
    // Cleared only after the report has been started from it; any further end report then just
    // logs a warning until the next match begins.
    _storedMatchDesc.reset();
}

void SkillzGameController::StartEndReport(int32_t score, int32_t playTime) {
    if (!_storedMatchDesc) {
        Log::Warning(LOG_CATEGORY, "No match in progress; the match end report was not sent");
        return;
    }
    // The routine copies the description at once, so a later match start cannot change it.
    Analytics::EndMatchRoutine(*_storedMatchDesc, score, playTime, _lifetime.Token(), ReportFailed("end"))
        .Forget();
}

// The handler captures the token and the report's name but not `this`, so it can still be called
// after the controller is gone, and then does nothing.
Analytics::FailureHandler SkillzGameController::ReportFailed(std::string report) {
    const platform::CancellationToken life = _lifetime.Token();
    return [life, report = std::move(report)](const std::string& why) {
        if (life.IsCancellationRequested()) return;
        // The match goes on; the player and the terminal learn that the server missed it.
        Log::Warning(LOG_CATEGORY, "The match " + report + " report did not reach the game server: " + why);
        // Any name other than "begin" shows the match-end notice.
        Helper::NoticeHelper::Show(report == "begin" ? Helper::NoticeHelper::MATCH_BEGIN_REPORT_FAILED
                                                     : Helper::NoticeHelper::MATCH_END_REPORT_FAILED);
    };
}
