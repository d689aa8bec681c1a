/*
 * Keeps the platform's log as one growing vector and answers questions about it by scanning that
 * vector from the start. No per-match state is stored: a match's outcome is worked out afresh from
 * its entries on request, so it reflects what has been added so far. Entries keep the order in
 * which they were added, and the fold over them relies on that order.
 */
#include "platform/tournament/TournamentLedger.h"

#include <algorithm>

namespace platform::tournament {

std::string_view ToName(LedgerKind kind) {
    switch (kind) {
        case LedgerKind::Launch:
            return "Launch";
        case LedgerKind::MatchBegin:
            return "MatchBegin";
        case LedgerKind::SubmitScore:
            return "SubmitScore";
        case LedgerKind::SubmitSucceeded:
            return "SubmitSucceeded";
        case LedgerKind::SubmitFailed:
            return "SubmitFailed";
        case LedgerKind::DisplayTournamentResults:
            return "DisplayTournamentResults";
        case LedgerKind::ReportFinalScore:
            return "ReportFinalScore";
        case LedgerKind::ReturnToSkillz:
            return "ReturnToSkillz";
        case LedgerKind::ReturnRefused:
            return "ReturnRefused";
        case LedgerKind::Exit:
            return "Exit";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new kind lacks a name.
    return "Unknown";
}

void TournamentLedger::Add(LedgerEntry entry) {
    _entries.push_back(std::move(entry));
}

std::vector<LedgerEntry> TournamentLedger::EntriesFor(uint64_t matchNumber) const {
    std::vector<LedgerEntry> result;
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(result),
                 [matchNumber](const LedgerEntry& e) { return e.matchNumber == matchNumber; });
    return result;
}

int TournamentLedger::Count(LedgerKind kind) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [kind](const LedgerEntry& e) { return e.kind == kind; }));
}

// Attempts and failures are counted, while for scores the latest entry wins. Two failed
// submissions followed by an accepted one of 500 give submitAttempts 3, submitFailures 2 and
// submittedScore 500. A number with no entries gives a default outcome with its scores unset.
MatchOutcome TournamentLedger::OutcomeOf(uint64_t matchNumber) const {
    MatchOutcome outcome;
    for (const LedgerEntry& e : _entries) {
        if (e.matchNumber != matchNumber) continue;
        switch (e.kind) {
            case LedgerKind::SubmitScore:
                ++outcome.submitAttempts;
                break;
            case LedgerKind::SubmitFailed:
                ++outcome.submitFailures;
                break;
            case LedgerKind::SubmitSucceeded:
                outcome.submittedScore = e.score;
                break;
            case LedgerKind::DisplayTournamentResults:
                outcome.fallbackScore = e.score;
                break;
            case LedgerKind::ReportFinalScore:
                outcome.reportedScore = e.score;
                break;
            case LedgerKind::ReturnToSkillz:
                outcome.returned = true;
                break;
            // Launch, MatchBegin, ReturnRefused and Exit say nothing about how a match ended.
            default:
                break;
        }
    }
    return outcome;
}

}  // namespace platform::tournament
