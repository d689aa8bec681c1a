/*
 * Keeps no state of its own: each static function looks up the current lobby afresh and hands its
 * arguments on, so a call reaches whichever lobby is current at that moment.
 */
#include "platform/tournament/SkillzCrossPlatform.h"

#include "platform/tournament/TournamentLobby.h"

namespace platform::tournament {

void SkillzCrossPlatform::setSFXVolume(float volume) {
    TournamentLobby::Current().SetSfxVolume(volume);
}

void SkillzCrossPlatform::setSkillzMusicVolume(float volume) {
    TournamentLobby::Current().SetMusicVolume(volume);
}

void SkillzCrossPlatform::setSkillzBackgroundMusic(const std::string& fileName) {
    TournamentLobby::Current().SetBackgroundMusic(fileName);
}

void SkillzCrossPlatform::LaunchSkillz(SkillzMatchDelegate& matchDelegate) {
    // The delegate travels by reference and its class is abstract, so the caller goes on owning
    // the object.
    TournamentLobby::Current().Launch(matchDelegate);
}

void SkillzCrossPlatform::SubmitScore(int32_t score, std::function<void()> success,
                                      std::function<void(const std::string&)> failure) {
    // Both callbacks are by-value parameters, so moving them on spares a copy of what they
    // capture.
    TournamentLobby::Current().SubmitScore(score, std::move(success), std::move(failure));
}

void SkillzCrossPlatform::DisplayTournamentResultsWithScore(int32_t score) {
    TournamentLobby::Current().DisplayTournamentResultsWithScore(score);
}

void SkillzCrossPlatform::ReportFinalScore(int32_t score) {
    TournamentLobby::Current().ReportFinalScore(score);
}

bool SkillzCrossPlatform::ReturnToSkillz() {
    return TournamentLobby::Current().ReturnToSkillz();
}

Environment SkillzCrossPlatform::GetEnvironment() {
    return TournamentLobby::Current().GetEnvironment();
}

int32_t SkillzCrossPlatform::Random::Range(int32_t min, int32_t max) {
    // The bounds pass unchanged; keeping the upper one excluded, so that (1, 7) gives 1 to 6, is
    // the lobby's part.
    return TournamentLobby::Current().RandomRange(min, max);
}

}  // namespace platform::tournament
