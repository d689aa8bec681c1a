#pragma once
// The tournament platform's SDK facade as the game calls it. Every call goes to this thread's
// TournamentLobby, the simulated platform.
#include <functional>
#include <string>

#include "platform/tournament/SkillzMatchDelegate.h"
#include "platform/tournament/SkillzTypes.h"

namespace platform::tournament {

class SkillzCrossPlatform {
public:
    static void setSFXVolume(float volume);
    static void setSkillzMusicVolume(float volume);
    static void setSkillzBackgroundMusic(const std::string& fileName);
    static void LaunchSkillz(SkillzMatchDelegate& matchDelegate);

    // Exactly one of the callbacks answers each call, on a later tick of the main loop.
    static void SubmitScore(int32_t score, std::function<void()> success,
                            std::function<void(const std::string& reason)> failure);
    static void DisplayTournamentResultsWithScore(int32_t score);
    static void ReportFinalScore(int32_t score);
    static bool ReturnToSkillz();
    static Environment GetEnvironment();

    struct Random {
        // An integer in [min, max): from the per-match source seeded by the match seed while a
        // match is in progress, from the platform's own source otherwise; min when max <= min.
        static int32_t Range(int32_t min, int32_t max);
    };
};

}  // namespace platform::tournament
