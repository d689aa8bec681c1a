#pragma once
// The one place where the game meets the tournament platform: it opens the platform's lobby,
// turns each announced match into the match data and the server's match description, opens the
// game scene, and at the end submits or reports the score, sends the match reports and hands
// control back. One per thread (one application per thread), alive for the whole application;
// its background work ends when it goes.
//
// Tests that reset it also reset the tournament lobby, which holds it as its delegate.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/match/SkillzMatchAnalytics.h"
#include "game/match/SkillzMatchDesc.h"
#include "game/match/SkillzSceneRouter.h"
#include "game/storage/TQ_BestRecords.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/tournament/SkillzMatchDelegate.h"

class SkillzGameController final : public platform::tournament::SkillzMatchDelegate {
public:
    static constexpr std::string_view LOG_CATEGORY = "SkillzGameController";
    static constexpr const char* MENU_MUSIC_FILE = "bgm_menu.mp3";

    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string& reason)>;
    using DateSource = std::function<TQ_BestRecords::Date()>;

    // This thread's controller, created on first use.
    static SkillzGameController& Instance();

    SkillzGameController();
    ~SkillzGameController() override;
    SkillzGameController(const SkillzGameController&) = delete;
    SkillzGameController& operator=(const SkillzGameController&) = delete;

    // ---- Wiring ----
    // How scenes change (default: the routing facade, SkillzNavigationRouter).
    void SetSceneRouter(std::shared_ptr<SkillzSceneRouter> router) { _router = std::move(router); }
    // Today's calendar day for the best records (default: the device's local date).
    void SetDateSource(DateSource source) { _today = std::move(source); }

    // ---- Entering and leaving the platform ----
    // Blank scene, music bus stopped, the settings' volumes and the menu music to the platform,
    // then its lobby with this controller as delegate. The name is not used.
    platform::Task<void> ToGame(std::string tournamentName);
    // The match data from a tournament name ("Expert" defaults), then the common start. Nothing
    // in the game calls it.
    platform::Task<void> StartMatch(std::string tournamentName);
    // The title scene; nothing in the game calls it.
    platform::Task<void> ToTitle();

    // ---- SkillzMatchDelegate ----
    void OnMatchWillBegin(const platform::tournament::Match& match) override;
    void OnSkillzWillExit() override;
    void OnProgressionRoomEnter() override {}

    // ---- End of a match ----
    // The score to the platform; exactly one callback answers later. The play time is not sent.
    void SubmitScore(int32_t score, int32_t playTime, SuccessCallback success, FailureCallback failure);
    // After a successful submission: the match-end report.
    void OnSuccess_SubmitScore(int32_t score, int32_t playTime);
    // After the retries are used up: the platform shows its results for the score, then the
    // match-end report.
    platform::Task<void> ForceSubmitScore(int32_t score, int32_t playTime);
    // Music and effects stopped, then control back to the platform.
    platform::Task<void> ReturnToSkillz();
    // The direct end without the submission: blank scene, final score to the platform, the
    // match-end report, and the stored description is forgotten.
    platform::Task<void> EndMatch(int32_t score, int32_t playTime);

    // The roll-over and load of the best records for the match data's card type.
    void CheckBestRecord();

    // The description of the match in progress; absent before the first match and after EndMatch.
    const std::optional<SkillzMatchDesc>& StoredMatchDesc() const { return _storedMatchDesc; }

private:
    std::shared_ptr<SkillzSceneRouter> Router() const;
    // Best records, then the game scene.
    platform::Task<void> CommonStart();
    void StartEndReport(int32_t score, int32_t playTime);
    // What a failed report does: a warning line and a notice to the player.
    VorbelGames::Server::Skillz::Analytics::FailureHandler ReportFailed(std::string report);

    std::optional<SkillzMatchDesc> _storedMatchDesc;
    std::shared_ptr<SkillzSceneRouter> _router;
    DateSource _today;
    // Cancelled when the controller goes: its reports and scene routines stop touching it.
    platform::CancellationTokenSource _lifetime;
};
