#pragma once
// Everything the game reported to the tournament platform, in call order, so that tests and the
// lobby can tell how each match ended.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::tournament {

enum class LedgerKind {
    Launch,
    MatchBegin,
    SubmitScore,  // a submission call; its answer follows as one of the next two
    SubmitSucceeded,
    SubmitFailed,
    DisplayTournamentResults,
    ReportFinalScore,
    ReturnToSkillz,
    ReturnRefused,  // ReturnToSkillz before a successful submission: nothing happened
    Exit,
};

std::string_view ToName(LedgerKind kind);

struct LedgerEntry {
    LedgerKind kind = LedgerKind::Launch;
    // The lobby's own 1-based number of the match the entry belongs to; 0 outside a match.
    uint64_t matchNumber = 0;
    int32_t score = 0;
    std::string detail;
};

// How one match ended, as far as the platform heard.
struct MatchOutcome {
    int submitAttempts = 0;
    int submitFailures = 0;
    std::optional<int32_t> submittedScore;  // the score of the successful submission
    std::optional<int32_t> fallbackScore;   // DisplayTournamentResultsWithScore
    std::optional<int32_t> reportedScore;   // ReportFinalScore
    bool returned = false;                  // ReturnToSkillz after the submission
};

class TournamentLedger {
public:
    void Add(LedgerEntry entry);
    const std::vector<LedgerEntry>& Entries() const { return _entries; }
    std::vector<LedgerEntry> EntriesFor(uint64_t matchNumber) const;
    int Count(LedgerKind kind) const;
    MatchOutcome OutcomeOf(uint64_t matchNumber) const;

private:
    std::vector<LedgerEntry> _entries;
};

}  // namespace platform::tournament
