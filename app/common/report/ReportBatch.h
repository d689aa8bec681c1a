#pragma once
// Plays a shard of a report's plan on the batch runner and gives its rows. The match itself is the
// caller's (whichever runner plays a match, here or on a match core): the report only needs each
// match's outcome.
#include <functional>

#include "app/common/BatchRunner.h"
#include "app/common/report/ReportFiles.h"

namespace app::report {

// Plays one match of the plan: the setting's parameters, the bot, the seed.
using PlayReportMatchFn =
    std::function<MatchOutcome(const ReportSetting& setting, const std::string& bot, uint64_t seed)>;

ReportData PlayReportShard(const ReportPlan& plan, const Shard& shard, int threads,
                           const PlayReportMatchFn& play, const BatchProgressFn& progress = {});

}  // namespace app::report
