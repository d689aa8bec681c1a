#pragma once
// The simulated tournament platform behind SkillzCrossPlatform: it holds the game's delegate,
// starts matches with given game parameters and a 64-bit match seed, serves the per-match random
// source, answers score submissions later on the main loop (with injectable faults) and keeps the
// ledger of what the game reported. One per thread, so parallel headless matches stay apart.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Pcg32.h"
#include "platform/tournament/SkillzMatchDelegate.h"
#include "platform/tournament/SkillzTypes.h"
#include "platform/tournament/TournamentLedger.h"

namespace platform::tournament {

struct MatchSetup {
    std::map<std::string, std::string> gameParams;
    uint64_t seed = 0;
    std::optional<uint64_t> id;  // the record's ID; the lobby's match number when not given
    bool omitId = false;         // deliver a record without ID
    std::string name = "Simulated Match";
    std::optional<bool> isCash;
    std::optional<int32_t> entryPoints;
    std::optional<float> entryCash;
    std::vector<Player> players;  // empty: one current player
};

// Submission faults: each match's first `failFirst` submissions fail, and any later one fails with
// probability `failRate`, rolled on a generator of its own so that faults never touch the game's
// random streams.
struct SubmitFaults {
    int failFirst = 0;
    double failRate = 0.0;
    uint64_t seed = 0;
};

class TournamentLobby {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const std::string& reason)>;

    static constexpr uint64_t MATCH_RANDOM_SEQUENCE = 0x9E3779B97F4A7C15ull;
    static constexpr uint64_t OUTSIDE_RANDOM_SEQUENCE = 0xD1B54A32D192ED03ull;
    static constexpr uint64_t FAULT_RANDOM_SEQUENCE = 0xA0761D6478BD642Full;

    TournamentLobby();
    TournamentLobby(const TournamentLobby&) = delete;
    TournamentLobby& operator=(const TournamentLobby&) = delete;

    // This thread's platform; Reset replaces it with a fresh one (new ledger, no delegate).
    static TournamentLobby& Current();
    static void Reset();

    // --- What the SDK facade forwards.
    void SetSfxVolume(float volume) { _sfxVolume = volume; }
    void SetMusicVolume(float volume) { _musicVolume = volume; }
    void SetBackgroundMusic(std::string fileName) { _backgroundMusic = std::move(fileName); }
    void Launch(SkillzMatchDelegate& matchDelegate);
    int32_t RandomRange(int32_t min, int32_t max);
    void SubmitScore(int32_t score, SuccessCallback success, FailureCallback failure);
    void DisplayTournamentResultsWithScore(int32_t score);
    void ReportFinalScore(int32_t score);
    bool ReturnToSkillz();
    Environment GetEnvironment() const { return _environment; }

    // --- The lobby side, for tests and drivers.
    // Starts a match: seeds the per-match random source from setup.seed and calls the delegate's
    // OnMatchWillBegin at once. Requires a launched lobby and no match in progress.
    const Match& StartMatch(const MatchSetup& setup);
    void ExitPlatform();          // the player leaves: OnSkillzWillExit
    void EnterProgressionRoom();  // OnProgressionRoomEnter
    void SetEnvironment(Environment environment) { _environment = environment; }
    void SetSubmitFaults(const SubmitFaults& faults);
    // Where delayed answers go. Without a poster they go to this thread's main loop (the next
    // tick, or after the answer delay in real time); without a loop either, to an internal queue
    // that RunPosted() drains (unit tests of the stand-in alone).
    void SetPoster(Poster poster);
    // Real seconds a submission answer takes when it goes through the main loop (default 0: the
    // next tick).
    void SetAnswerDelay(double seconds) { _answerDelay = seconds; }
    // Runs the work queued on the internal queue before this call; returns how many ran.
    size_t RunPosted();
    // Called (posted) after control came back to the lobby at the end of a match.
    void SetReturnHandler(std::function<void(uint64_t matchNumber)> handler) {
        _onReturn = std::move(handler);
    }

    bool IsLaunched() const { return _delegate != nullptr; }
    bool IsMatchInProgress() const { return _inProgress; }
    const Match* CurrentMatch() const { return _inProgress ? &_match : nullptr; }
    uint64_t CurrentMatchNumber() const { return _inProgress ? _matchNumber : 0; }
    uint64_t LastMatchNumber() const { return _matchNumber; }
    // The seed of the match under way (0 when none): what fixes the deal and the balls.
    uint64_t CurrentMatchSeed() const { return _inProgress ? _matchSeed : 0; }
    const TournamentLedger& Ledger() const { return _ledger; }
    float SfxVolume() const { return _sfxVolume; }
    float MusicVolume() const { return _musicVolume; }
    const std::string& BackgroundMusic() const { return _backgroundMusic; }

private:
    void Post(std::function<void()> work, double delaySeconds = 0.0);
    void Record(LedgerKind kind, int32_t score, std::string detail = {});
    std::optional<std::string> SubmissionFault();
    void EndMatch();

    SkillzMatchDelegate* _delegate = nullptr;
    Environment _environment = Environment::Sandbox;
    float _sfxVolume = 1.0f;
    float _musicVolume = 1.0f;
    std::string _backgroundMusic;

    Match _match;
    bool _inProgress = false;
    bool _submitted = false;
    int _submissionsThisMatch = 0;
    uint64_t _matchNumber = 0;
    uint64_t _matchSeed = 0;

    Pcg32 _matchRandom = Pcg32::FromSeed(0, MATCH_RANDOM_SEQUENCE);
    Pcg32 _outsideRandom = Pcg32::FromSeed(0, OUTSIDE_RANDOM_SEQUENCE);
    SubmitFaults _faults;
    Pcg32 _faultRandom = Pcg32::FromSeed(0, FAULT_RANDOM_SEQUENCE);

    // Work posted to an outside loop checks this token, so answers that arrive after a Reset are
    // dropped instead of touching a destroyed platform.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Poster _poster;
    double _answerDelay = 0.0;
    std::deque<std::function<void()>> _posted;
    std::function<void(uint64_t)> _onReturn;
    TournamentLedger _ledger;
};

}  // namespace platform::tournament
