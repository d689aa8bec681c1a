/*
 * Plays the jobs of one shard on the batch runner and packs the outcomes, with the plan and the
 * timings, into report data that can be written or merged.
 */
#include "app/common/report/ReportBatch.h"

namespace app::report {

ReportData PlayReportShard(const ReportPlan& plan, const Shard& shard, int threads,
                           const PlayReportMatchFn& play, const BatchProgressFn& progress) {
    const std::vector<ReportJob> jobs = ShardJobs(plan, shard);
    const BatchResult batch = RunJobs(
        static_cast<long>(jobs.size()), threads,
        [&](long i) {
            const ReportJob& job = jobs[static_cast<size_t>(i)];
            return play(plan.settings[job.setting], plan.bots[job.bot], job.seed);
        },
        progress);
    ReportData data;
    data.plan = plan;
    data.shardCount = shard.count;
    data.runs.push_back(
        {shard.index, static_cast<long>(jobs.size()), batch.threads, batch.wallSeconds, batch.cpuSeconds});
    data.rows.reserve(jobs.size());
    // Jobs and outcomes share their index, so rows follow the order of ShardJobs (setting, bot,
    // seed) and not the order in which matches end.
    for (size_t i = 0; i < jobs.size(); ++i) {
        ReportRow row{jobs[i].setting, jobs[i].bot, batch.outcomes[i]};
        // Also the seed of a match that threw before it said which it was.
        row.outcome.seed = jobs[i].seed;
        data.rows.push_back(std::move(row));
    }
    return data;
}

}  // namespace app::report
