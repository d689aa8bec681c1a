/*
 * Runs one match at a time through a small state machine: launching stores the delegate, starting
 * a match resets the per-match fields and calls the delegate, and a results, final-score or return
 * call closes the match. The calls write ledger entries stamped from the current match state, so
 * recording has to happen while that state still holds. Score submissions are judged at once but
 * answered later through Post, which picks a poster, the main loop or an internal queue. Posted
 * closures hold a weak token, so they can outlive the lobby that made them.
 */
#include "platform/tournament/TournamentLobby.h"

#include <memory>
#include <stdexcept>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace platform::tournament {

namespace {
std::unique_ptr<TournamentLobby>& Slot() {
    thread_local std::unique_ptr<TournamentLobby> lobby;
    return lobby;
}

Player DefaultPlayer() {
    Player p;
    p.ID = 1;
    p.DisplayName = "Player";
    p.FlagURL = "https://flags.example/KR.png";
    p.IsCurrentPlayer = true;
    return p;
}
}  // namespace

TournamentLobby::TournamentLobby() = default;

TournamentLobby& TournamentLobby::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TournamentLobby>();
    return *slot;
}

// The new lobby is built before the old one is destroyed. Destroying the old one releases its
// token, which makes its pending answers expire. References obtained from Current() before this
// call dangle afterwards, and match numbers start again at 1.
void TournamentLobby::Reset() {
    Slot() = std::make_unique<TournamentLobby>();
}

void TournamentLobby::Launch(SkillzMatchDelegate& matchDelegate) {
    _delegate = &matchDelegate;
    Record(LedgerKind::Launch, 0, _backgroundMusic);
}

// Draws made between matches come from a separate generator, so they cannot shift the sequence a
// match seed produces.
int32_t TournamentLobby::RandomRange(int32_t min, int32_t max) {
    return _inProgress ? _matchRandom.Range(min, max) : _outsideRandom.Range(min, max);
}

const Match& TournamentLobby::StartMatch(const MatchSetup& setup) {
    if (_delegate == nullptr)
        throw std::logic_error("TournamentLobby::StartMatch: the lobby was never launched");
    if (_inProgress) throw std::logic_error("TournamentLobby::StartMatch: a match is already in progress");

    ++_matchNumber;
    _match = Match{};
    // omitId wins over a given id. Without either, the third match of this lobby gets ID 3.
    if (!setup.omitId) _match.ID = setup.id.value_or(_matchNumber);
    _match.Name = setup.name;
    _match.IsCash = setup.isCash;
    _match.EntryPoints = setup.entryPoints;
    _match.EntryCash = setup.entryCash;
    _match.Players = setup.players.empty() ? std::vector<Player>{DefaultPlayer()} : setup.players;
    _match.GameParams = setup.gameParams;

    // Seeding afresh for each match makes equal seeds replay equal draws. The fault generator is
    // left alone here, so its rolls run on across matches.
    _matchRandom = Pcg32::FromSeed(setup.seed, MATCH_RANDOM_SEQUENCE);
    _matchSeed = setup.seed;
    // Set before Record, so that MatchBegin carries the new match number instead of 0, and before
    // the delegate call, so that its random draws already come from the match generator.
    _inProgress = true;
    _submitted = false;
    _submissionsThisMatch = 0;
    Record(LedgerKind::MatchBegin, 0, std::to_string(setup.seed));
    // Runs synchronously, so the delegate may call back into the lobby and even end the match
    // before StartMatch returns. The returned reference points at _match, which the next
    // StartMatch overwrites.
    _delegate->OnMatchWillBegin(_match);
    return _match;
}

void TournamentLobby::ExitPlatform() {
    if (_delegate == nullptr)
        throw std::logic_error("TournamentLobby::ExitPlatform: the lobby was never launched");
    // Leaves the match state as it is; during a match the entry carries that match's number.
    Record(LedgerKind::Exit, 0);
    _delegate->OnSkillzWillExit();
}

void TournamentLobby::EnterProgressionRoom() {
    if (_delegate == nullptr)
        throw std::logic_error("TournamentLobby::EnterProgressionRoom: the lobby was never launched");
    _delegate->OnProgressionRoomEnter();
}

void TournamentLobby::SetSubmitFaults(const SubmitFaults& faults) {
    if (faults.failFirst < 0) throw std::invalid_argument("SubmitFaults.failFirst must not be negative");
    // Written as a negated range check so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(faults.failRate >= 0.0 && faults.failRate <= 1.0))
        throw std::invalid_argument("SubmitFaults.failRate must lie in [0, 1]");
    _faults = faults;
    _faultRandom = Pcg32::FromSeed(faults.seed, FAULT_RANDOM_SEQUENCE);
}

// Checks run from hard refusals to simulated ones, and the first that applies gives the reason.
// The caller has already counted the current submission, so failFirst 2 fails submissions 1 and 2,
// and the third goes on to the rate roll.
std::optional<std::string> TournamentLobby::SubmissionFault() {
    if (!_inProgress) return std::string("no match in progress");
    if (_submitted) return std::string("the score of this match was already submitted");
    if (_submissionsThisMatch <= _faults.failFirst)
        return std::string("simulated failure (first submissions)");
    if (_faults.failRate > 0.0) {
        // Dividing by 2^32 puts the roll in [0, 1), so a rate of 1.0 fails every roll. With rate 0
        // the generator is not advanced.
        const double roll = static_cast<double>(_faultRandom.NextUInt32()) / 4294967296.0;
        if (roll < _faults.failRate) return std::string("simulated failure (rate)");
    }
    return std::nullopt;
}

void TournamentLobby::SubmitScore(int32_t score, SuccessCallback success, FailureCallback failure) {
    if (!success || !failure)
        throw std::invalid_argument("SubmitScore needs both a success and a failure callback");
    ++_submissionsThisMatch;
    Record(LedgerKind::SubmitScore, score);
    // Copied now because another match may have begun by the time the answer runs.
    const uint64_t matchNumber = _matchNumber;
    std::optional<std::string> fault = SubmissionFault();
    if (!fault) _submitted = true;  // a second submission in the same tick is already refused
    // The closure touches the lobby only after the token check, and writes the ledger before
    // calling back. The callback comes last because it may itself reset the lobby.
    Post(
        [this, alive = std::weak_ptr<int>(_alive), score, matchNumber, fault = std::move(fault),
         success = std::move(success), failure = std::move(failure)] {
            if (alive.expired()) return;  // the platform was reset; nobody is waiting any more
            if (fault) {
                _ledger.Add({LedgerKind::SubmitFailed, matchNumber, score, *fault});
                failure(*fault);
            } else {
                _ledger.Add({LedgerKind::SubmitSucceeded, matchNumber, score, {}});
                success();
            }
        },
        _answerDelay);
}

void TournamentLobby::DisplayTournamentResultsWithScore(int32_t score) {
    Record(LedgerKind::DisplayTournamentResults, score);
    EndMatch();
}

void TournamentLobby::ReportFinalScore(int32_t score) {
    Record(LedgerKind::ReportFinalScore, score);
    EndMatch();
}

// _submitted is set when a submission is accepted, not when its answer arrives, so a return is
// already granted between the two.
bool TournamentLobby::ReturnToSkillz() {
    if (!_inProgress || !_submitted) {
        PlatformLog::Warning("[Tournament] ReturnToSkillz without a submitted score; ignored");
        Record(LedgerKind::ReturnRefused, 0);
        return false;
    }
    Record(LedgerKind::ReturnToSkillz, 0);
    EndMatch();
    return true;
}

// Callers record their entry first, since clearing _inProgress makes later entries carry number 0.
// The early return keeps the return handler to one call per match.
void TournamentLobby::EndMatch() {
    if (!_inProgress) return;
    _inProgress = false;
    if (_onReturn) {
        const uint64_t number = _matchNumber;
        Post([this, alive = std::weak_ptr<int>(_alive), number] {
            // The handler is checked again because it may have been cleared since this was posted.
            if (!alive.expired() && _onReturn) _onReturn(number);
        });
    }
}

void TournamentLobby::SetPoster(Poster poster) {
    _poster = std::move(poster);
}

// Only the main loop honours the delay; a poster or the internal queue takes the work without it.
void TournamentLobby::Post(std::function<void()> work, double delaySeconds) {
    if (_poster) {
        _poster(std::move(work));
    } else if (MainLoop* loop = MainLoop::TryCurrent()) {
        if (delaySeconds > 0.0)
            loop->GetScheduler().Delay(delaySeconds, TimeKind::Real, std::move(work));
        else
            loop->GetScheduler().Post(std::move(work));
    } else {
        _posted.push_back(std::move(work));
    }
}

size_t TournamentLobby::RunPosted() {
    std::deque<std::function<void()>> batch;
    // Swapping into a local batch leaves work queued by a running item for the next call, and
    // keeps the batch alive if an item resets the lobby.
    batch.swap(_posted);
    for (auto& work : batch) work();
    return batch.size();
}

void TournamentLobby::Record(LedgerKind kind, int32_t score, std::string detail) {
    _ledger.Add({kind, _inProgress ? _matchNumber : 0, score, std::move(detail)});
}

namespace {
// Built during static initialisation. The lambda captures nothing, so it resets the lobby of
// whichever thread runs it.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.TournamentLobby",
                                              [] { TournamentLobby::Reset(); }};
}  // namespace

}  // namespace platform::tournament
