/*
 * Turns sweep and shard arguments into the exact list of matches to play, and stores the plan as
 * JSON. ExpandSweeps builds the grid of settings, ShardSeedRange cuts the seeds into parts and
 * ShardJobs crosses a part with all bots and settings. The parsers of arguments answer malformed
 * text with an empty optional, while CheckPlan and ParsePlanJson throw. Parsing a plan does not
 * check it, so CheckPlan is a separate step for the caller.
 */
#include "app/common/report/ReportPlan.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app::report {

using nlohmann::ordered_json;

namespace {

// Keeps empty parts: "1,,2" gives three and "1," gives two, the last one empty. ParseSweep relies
// on this to reject such lists.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
        parts.push_back(text.substr(from, comma - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::optional<long> ParseLong(const std::string& text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3x" stops early, an empty text has no digits and a value
    // too large for long sets an error code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Sweep> ParseSweep(const std::string& text) {
    const auto param = ParseGameParam(text);
    if (!param || param->second.empty()) return std::nullopt;
    Sweep sweep{param->first, SplitCommas(param->second)};
    for (const auto& v : sweep.values)
        if (v.empty()) return std::nullopt;
    return sweep;
}

std::optional<Shard> ParseShard(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const auto index = ParseLong(text.substr(0, slash));
    const auto count = ParseLong(text.substr(slash + 1));
    // Accepts "2/3" but not "0/3" or "4/3". "1/2/3" fails as well, since the part after the first
    // slash is not a plain number.
    if (!index || !count || *count < 1 || *index < 1 || *index > *count) return std::nullopt;
    return Shard{*index, *count};
}

std::string SettingLabel(const GameParamList& params) {
    std::string label;
    for (const auto& [name, value] : params) label += (label.empty() ? "" : " ") + name + "=" + value;
    return label.empty() ? "base" : label;
}

// Grows two lists in step: `settings` has the base parameters with the swept values on top,
// `swept` has the swept values alone, for the labels. Each sweep replaces every entry by one copy
// per value, so A=1,2 followed by B=5,6 gives A=1 B=5, A=1 B=6, A=2 B=5, A=2 B=6. A sweep without
// values would leave no settings.
std::vector<ReportSetting> ExpandSweeps(const GameParamList& base, const std::vector<Sweep>& sweeps) {
    std::vector<ReportSetting> settings{{"", base}};
    std::vector<GameParamList> swept{{}};
    for (const Sweep& sweep : sweeps) {
        std::vector<ReportSetting> next;
        std::vector<GameParamList> nextSwept;
        for (size_t i = 0; i < settings.size(); ++i) {
            for (const auto& value : sweep.values) {
                ReportSetting s = settings[i];
                SetGameParam(s.params, {sweep.name, value});
                GameParamList named = swept[i];
                SetGameParam(named, {sweep.name, value});
                next.push_back(std::move(s));
                nextSwept.push_back(std::move(named));
            }
        }
        settings = std::move(next);
        swept = std::move(nextSwept);
    }
    for (size_t i = 0; i < settings.size(); ++i) settings[i].label = SettingLabel(swept[i]);
    return settings;
}

// Neighbouring shards compute their common edge with the same formula, so no seed is lost or
// played twice. 10 matches in 3 shards have the edges 0, 3, 6 and 10, which gives parts of 3, 3
// and 4. With more shards than matches some parts are empty.
std::pair<long, long> ShardSeedRange(long matches, const Shard& shard) {
    const auto edge = [&](long i) {
        // The product is taken in 128 bits because matches times i may exceed a long; the quotient
        // is at most `matches` and fits again.
        return static_cast<long>(static_cast<__int128>(matches) * i / shard.count);
    };
    return {edge(shard.index - 1), edge(shard.index)};
}

std::vector<ReportJob> ShardJobs(const ReportPlan& plan, const Shard& shard) {
    const auto [first, last] = ShardSeedRange(plan.matches, shard);
    std::vector<ReportJob> jobs;
    jobs.reserve(static_cast<size_t>(last - first) * plan.bots.size() * plan.settings.size());
    for (size_t s = 0; s < plan.settings.size(); ++s)
        for (size_t b = 0; b < plan.bots.size(); ++b)
            for (long i = first; i < last; ++i)
                jobs.push_back({s, b, plan.firstSeed + static_cast<uint64_t>(i)});
    return jobs;
}

// Labels can collide through a sweep that lists a value twice: PlayTime=60,60 expands to two
// settings with the same label and is refused here.
void CheckPlan(const ReportPlan& plan) {
    if (plan.bots.empty() || plan.settings.empty())
        throw std::runtime_error("a report needs a bot and a setting");
    for (size_t i = 0; i < plan.bots.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (plan.bots[i] == plan.bots[j])
                throw std::runtime_error("the bot " + plan.bots[i] + " is given twice");
    for (size_t i = 0; i < plan.settings.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (plan.settings[i].label == plan.settings[j].label)
                throw std::runtime_error("the setting " + plan.settings[i].label + " is given twice");
}

std::string PlanJson(const ReportPlan& plan) {
    ordered_json j;
    j["first_seed"] = plan.firstSeed;
    j["matches"] = plan.matches;
    j["bots"] = plan.bots;
    ordered_json settings = ordered_json::array();
    for (const auto& s : plan.settings) {
        ordered_json params = ordered_json::array();
        // Stored as [name, value] pairs in an array, which keeps their order. Plans are compared
        // with their parameters in order, so a reordering would make MergeReports see different
        // batches.
        for (const auto& [name, value] : s.params) params.push_back({name, value});
        settings.push_back({{"label", s.label}, {"params", params}});
    }
    j["settings"] = settings;
    return j.dump();
}

ReportPlan ParsePlanJson(const std::string& text) {
    try {
        const auto j = ordered_json::parse(text);
        ReportPlan plan;
        plan.firstSeed = j.at("first_seed").get<uint64_t>();
        plan.matches = j.at("matches").get<long>();
        plan.bots = j.at("bots").get<std::vector<std::string>>();
        for (const auto& s : j.at("settings")) {
            ReportSetting setting{s.at("label").get<std::string>(), {}};
            for (const auto& p : s.at("params"))
                setting.params.emplace_back(p.at(0).get<std::string>(), p.at(1).get<std::string>());
            plan.settings.push_back(std::move(setting));
        }
        return plan;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not a report plan: ") + e.what());
    }
}

}  // namespace app::report
