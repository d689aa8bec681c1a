#pragma once
// One row per played match: who played which seed on which setting, every part of the score, how
// it ended and what its events add up to. The rows are the report's exact data: every figure of a
// report is computed from them, so reports of shards join exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "app/common/MatchOutcome.h"
#include "app/common/report/ReportPlan.h"

namespace app::report {

struct ReportRow {
    size_t setting = 0;  // index into the plan's settings
    size_t bot = 0;      // index into the plan's bots
    MatchOutcome outcome;

    bool operator==(const ReportRow& o) const;
};

// Setting, bot, then seed: the order rows are written in.
bool RowOrder(const ReportRow& a, const ReportRow& b);

// The CSV header and one line (no line break), with the setting's parameters in the
// "params" column as "NAME=VALUE;..." and the error quoted.
std::string CsvHeader();
std::string CsvLine(const ReportPlan& plan, const ReportRow& row);

// One JSON object (one line) and back; Parse checks the row against the plan and throws
// std::runtime_error when it does not fit.
std::string RowJson(const ReportPlan& plan, const ReportRow& row);
ReportRow ParseRowJson(const ReportPlan& plan, const std::string& line);

// The score parts by name, as the rows, the summary and the plots call them.
inline constexpr const char* SCORE_PARTS[] = {"marking", "speed", "luck", "bingo", "coverallTime", "penalty"};
int32_t ScorePart(const FinalScore& score, const std::string& part);

}  // namespace app::report
