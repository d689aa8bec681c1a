#pragma once
// What a report's batch plays: the seeds S ... S+N-1, every bot of a list and every setting of a
// grid of parameter sweeps, each bot on the same seeds. A shard plays a contiguous part of the
// seeds (with every bot and setting on them), so that shards of one plan join into the same rows
// as one run of it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/common/AppOptions.h"

namespace app::report {

// One point of the grid: the parameters a match of it gets, and a short label ("PlayTime=60 ...").
struct ReportSetting {
    std::string label;
    GameParamList params;

    bool operator==(const ReportSetting&) const = default;
};

// "--sweep NAME=V1,V2,...": the values of one parameter.
struct Sweep {
    std::string name;
    std::vector<std::string> values;
};

struct ReportPlan {
    uint64_t firstSeed = 1;
    long matches = 0;  // seeds per bot and setting
    std::vector<std::string> bots;
    std::vector<ReportSetting> settings;

    long Jobs() const { return matches * static_cast<long>(bots.size() * settings.size()); }
    bool operator==(const ReportPlan&) const = default;
};

// The I-th of N parts (1 <= index <= count).
struct Shard {
    long index = 1;
    long count = 1;

    bool operator==(const Shard&) const = default;
};

// What one job of a shard plays.
struct ReportJob {
    size_t setting = 0;
    size_t bot = 0;
    uint64_t seed = 0;
};

// "NAME=V1,V2"; nothing when malformed (no name, no value, an empty value).
std::optional<Sweep> ParseSweep(const std::string& text);
// "I/N" with 1 <= I <= N; nothing otherwise.
std::optional<Shard> ParseShard(const std::string& text);
// Every combination of the sweeps' values (the first sweep varies slowest) on top of the base
// parameters; without sweeps, the base alone. Labels name the swept values, or "base".
std::vector<ReportSetting> ExpandSweeps(const GameParamList& base, const std::vector<Sweep>& sweeps);
// A label from parameters ("CardCount=2 PlayTime=120").
std::string SettingLabel(const GameParamList& params);

// The seed indices [first, last) of a shard: contiguous, as even as can be, together all of them.
std::pair<long, long> ShardSeedRange(long matches, const Shard& shard);
// The jobs of a shard in the report's row order: setting, then bot, then seed.
std::vector<ReportJob> ShardJobs(const ReportPlan& plan, const Shard& shard);

// Throws std::runtime_error when the plan cannot be reported: no bot or setting, or a bot or a
// setting label given twice (rows name them, so each must be one of a kind).
void CheckPlan(const ReportPlan& plan);

// The plan as one JSON object and back; Parse throws std::runtime_error on a malformed text.
std::string PlanJson(const ReportPlan& plan);
ReportPlan ParsePlanJson(const std::string& text);

}  // namespace app::report
