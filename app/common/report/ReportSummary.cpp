/*
 * Groups rows by setting and bot, reduces each group to figures and writes the result as JSON.
 * Summarise sorts pointers to the rows into one list per cell, then goes setting by setting: it
 * compares the bots on their totals by seed, chooses histogram bins for the whole setting, and
 * only then summarises the cells with those bins. Failed matches are counted but kept out of the
 * statistics. The pointers last no longer than the call, since the summary keeps copies.
 * SummaryJson uses the stored indices to find names in the plan.
 */
#include "app/common/report/ReportSummary.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

namespace app::report {

using nlohmann::ordered_json;

namespace {

using RowRefs = std::vector<const ReportRow*>;

// The count figures of a row by the names the rows use.
std::vector<std::pair<const char*, double>> CountFigures(const MatchCounts& c) {
    // CountMeans uses these names as its keys, and they reach the JSON under count_means.
    return {{"balls", c.balls},
            {"marks", c.marks},
            {"item_marks", c.itemMarks},
            {"wrong_marks", c.wrongMarks},
            {"bingo_calls", c.bingoCalls},
            {"lines", c.lines},
            {"wrong_bingos", c.wrongBingos},
            {"items_granted", c.itemsGranted},
            {"items_used", c.itemsUsed},
            {"fever_seconds", c.feverSeconds}};
}

// Values keep the order of the rows, on which the exact result of the sums in Describe depends.
std::vector<double> Figures(const RowRefs& rows, const std::function<double(const ReportRow&)>& of) {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const ReportRow* r : rows) values.push_back(of(*r));
    return values;
}

// Takes the list by value because it sorts it. Equal totals go by the lower seed in both
// directions, so the order of the rows does not matter: totals 10, 10 and 8 on seeds 5, 2 and 9
// give 2, 5, 9 for the highest.
std::vector<uint64_t> Outliers(RowRefs rows, bool highest) {
    std::sort(rows.begin(), rows.end(), [highest](const ReportRow* a, const ReportRow* b) {
        const int32_t ta = a->outcome.score.total, tb = b->outcome.score.total;
        if (ta != tb) return highest ? ta > tb : ta < tb;
        return a->outcome.seed < b->outcome.seed;
    });
    std::vector<uint64_t> seeds;
    for (size_t i = 0; i < rows.size() && i < CellSummary::OUTLIERS; ++i)
        seeds.push_back(rows[i]->outcome.seed);
    return seeds;
}

// ok must not be empty, as its size is the divisor; SummariseCell checks this and otherwise leaves
// countMeans empty.
void CountMeans(CellSummary& cell, const RowRefs& ok) {
    std::map<std::string, double> sums;
    for (const ReportRow* r : ok)
        for (const auto& [name, value] : CountFigures(r->outcome.counts)) sums[name] += value;
    for (const auto& [name, sum] : sums) cell.countMeans[name] = sum / static_cast<double>(ok.size());
}

CellSummary SummariseCell(size_t setting, size_t bot, const RowRefs& rows, const Bins& bins) {
    CellSummary cell;
    cell.setting = setting;
    cell.bot = bot;
    RowRefs ok;
    // From here on ok holds the matches that succeeded, and the failed ones leave just their
    // count.
    for (const ReportRow* r : rows) (r->outcome.ok ? ok.push_back(r) : void(++cell.failed));
    cell.matches = static_cast<long>(ok.size());
    cell.total = Describe(Figures(ok, [](const ReportRow& r) { return r.outcome.score.total; }));
    cell.playTime = Describe(Figures(ok, [](const ReportRow& r) { return r.outcome.score.playTime; }));
    // Each part gets an entry even when there are no matches, so later lookups with at do not
    // throw.
    for (const char* part : SCORE_PARTS)
        cell.parts[part] =
            Describe(Figures(ok, [part](const ReportRow& r) { return ScorePart(r.outcome.score, part); }));
    if (!ok.empty()) CountMeans(cell, ok);
    for (const ReportRow* r : ok) ++cell.endReasons[r->outcome.endReason];
    cell.lowestSeeds = Outliers(ok, false);
    cell.highestSeeds = Outliers(ok, true);
    cell.histogram.assign(bins.count, 0);
    // The index is not checked: bins must cover each total in ok, which holds because TotalBins
    // read the same rows. With first 0 and width 10, a total of 37 goes to bin 3.
    for (const ReportRow* r : ok) ++cell.histogram[bins.Of(r->outcome.score.total)];
    return cell;
}

// seed -> total of every match played to its end, in seed order.
std::map<uint64_t, double> TotalsBySeed(const RowRefs& rows) {
    std::map<uint64_t, double> totals;
    // A seed that appears twice keeps the total of its later row.
    for (const ReportRow* r : rows)
        if (r->outcome.ok) totals[r->outcome.seed] = r->outcome.score.total;
    return totals;
}

SettingSummary SummariseSetting(const std::vector<std::map<uint64_t, double>>& byBot) {
    SettingSummary s;
    const size_t m = byBot.size();
    // Both directions of a pair are stored, so three bots give six entries.
    for (size_t a = 0; a < m; ++a)
        for (size_t b = 0; b < m; ++b) {
            if (a == b) continue;
            std::vector<double> pa, pb, ua, ub;
            for (const auto& [seed, total] : byBot[a]) {
                ua.push_back(total);
                // Seeds that both bots finished go into pa and pb at the same position, as
                // ComparePaired needs, while ua and ub take all finished seeds. With A on seeds 1,
                // 2, 3 and B on 2, 3, 4, two seeds are paired, and the unpaired comparison covers
                // nine pairs of matches.
                const auto it = byBot[b].find(seed);
                if (it == byBot[b].end()) continue;
                pa.push_back(total);
                pb.push_back(it->second);
            }
            for (const auto& [seed, total] : byBot[b]) ub.push_back(total);
            s.pairs.push_back({a, b, ComparePaired(pa, pb), CompareUnpaired(ua, ub)});
        }
    // Has to come before byBot[0], which does not exist when there are no bots.
    if (m < 2) return s;
    std::vector<std::vector<double>> grid;
    for (const auto& [seed, total] : byBot[0]) {
        std::vector<double> row{total};
        for (size_t b = 1; b < m; ++b) {
            const auto it = byBot[b].find(seed);
            if (it == byBot[b].end()) break;
            row.push_back(it->second);
        }
        // The break above leaves the row short when a bot lacks the seed, and the seed is then
        // dropped for all bots, since DecomposeVariance throws on rows of uneven length.
        if (row.size() == m) grid.push_back(std::move(row));
    }
    s.variance = DecomposeVariance(grid);
    return s;
}

ordered_json DescriptionJson(const Description& d) {
    ordered_json j;
    j["count"] = d.count;
    j["mean"] = d.mean;
    j["stddev"] = d.stddev;
    j["min"] = d.min;
    // An empty sample has no percentiles, so its object lacks the p keys, while the other figures
    // are written as 0.
    for (size_t i = 0; i < d.percentiles.size(); ++i)
        j["p" + std::to_string(Description::PERCENTILES[i])] = d.percentiles[i];
    j["max"] = d.max;
    return j;
}

ordered_json CellJson(const ReportSummary& s, const CellSummary& c) {
    ordered_json j;
    j["setting"] = s.plan.settings[c.setting].label;
    j["bot"] = s.plan.bots[c.bot];
    j["matches"] = c.matches;
    j["failed"] = c.failed;
    j["total"] = DescriptionJson(c.total);
    ordered_json parts;
    for (const char* part : SCORE_PARTS) parts[part] = DescriptionJson(c.parts.at(part));
    j["parts"] = parts;
    j["play_time"] = DescriptionJson(c.playTime);
    j["count_means"] = c.countMeans;
    ordered_json reasons = ordered_json::object();
    // Writing zeros first keeps these reasons present and in this order even when they did not
    // occur; another reason would be added after them.
    for (const char* name : {"timeover", "cleared", "quit"}) reasons[name] = 0;
    for (const auto& [name, count] : c.endReasons) reasons[name] = count;
    j["end_reasons"] = reasons;
    j["lowest_seeds"] = c.lowestSeeds;
    j["highest_seeds"] = c.highestSeeds;
    j["histogram"] = c.histogram;
    return j;
}

ordered_json SettingJson(const ReportSummary& s, size_t index) {
    const SettingSummary& setting = s.settings[index];
    ordered_json pairs = ordered_json::array();
    for (const PairSummary& p : setting.pairs) {
        // Without a common seed there are no wins either, so a divisor of 1 gives a share of 0.
        // Ties count as not won: 6 wins, 1 tie and 3 losses give 0.6.
        const auto seeds = static_cast<double>(std::max(1L, p.paired.seeds));
        pairs.push_back({{"bot", s.plan.bots[p.a]},
                         {"against", s.plan.bots[p.b]},
                         {"same_seeds", p.paired.seeds},
                         {"wins", p.paired.wins},
                         {"ties", p.paired.ties},
                         {"losses", p.paired.losses},
                         {"win_share", static_cast<double>(p.paired.wins) / seeds},
                         {"gap_mean", p.paired.gapMean},
                         {"gap_stddev", p.paired.gapStddev},
                         {"win_share_different_seeds", p.unpaired.greater},
                         {"tie_share_different_seeds", p.unpaired.tie}});
    }
    const VarianceShares& v = setting.variance;
    ordered_json variance{{"seeds", v.seeds},
                          {"bots", v.bots},
                          {"deal", v.deal},
                          {"player", v.player},
                          {"rest", v.rest},
                          {"deal_variance", v.dealVariance},
                          {"player_variance", v.playerVariance},
                          {"rest_variance", v.restVariance}};
    // Bin i of a cell's histogram begins at first_bin + i * bin_width, which is why the cells can
    // hold bare counts.
    const ordered_json histogram{
        {"bin_width", setting.bins.width}, {"first_bin", setting.bins.first}, {"bins", setting.bins.count}};
    return {{"setting", s.plan.settings[index].label},
            {"histogram", histogram},
            {"pairs", pairs},
            {"variance", variance}};
}

// The bots of a setting share one set of bins, so their histograms can be laid over each other.
// With no finished match the range is 0 to 0, which RoundBins turns into one bin of width 1, so
// there is a bin to draw even then.
Bins TotalBins(const std::vector<RowRefs>& cells) {
    int64_t lo = 0, hi = 0;
    bool any = false;
    for (const RowRefs& rows : cells)
        for (const ReportRow* r : rows) {
            if (!r->outcome.ok) continue;
            // The first total sets both ends. Comparing with the initial zeros would stretch the
            // range down to 0 even when all scores lie far above it.
            lo = any ? std::min<int64_t>(lo, r->outcome.score.total) : r->outcome.score.total;
            hi = any ? std::max<int64_t>(hi, r->outcome.score.total) : r->outcome.score.total;
            any = true;
        }
    return RoundBins(lo, hi, ReportSummary::HISTOGRAM_BINS);
}

}  // namespace

ReportSummary Summarise(const ReportPlan& plan, const std::vector<ReportRow>& rows) {
    ReportSummary s;
    s.plan = plan;
    s.rows = static_cast<long>(rows.size());
    const size_t m = plan.bots.size();
    // Cells lie setting by setting: with 3 bots, setting 1 and bot 2 are at 1 * 3 + 2 = 5. A cell
    // without rows keeps an empty list and still gets a summary.
    std::vector<RowRefs> byCell(plan.settings.size() * m);
    for (const ReportRow& r : rows) {
        byCell.at(r.setting * m + r.bot).push_back(&r);
        // The increment runs for each failed row, so failed stays the full count after the list of
        // failures has reached its limit.
        if (!r.outcome.ok && ++s.failed <= static_cast<long>(ReportSummary::MAX_FAILURES_LISTED))
            s.failures.push_back(r);
    }
    for (size_t setting = 0; setting < plan.settings.size(); ++setting) {
        // Copies this setting's m lists of pointers, not the rows themselves.
        const std::vector<RowRefs> cells(byCell.begin() + static_cast<long>(setting * m),
                                         byCell.begin() + static_cast<long>((setting + 1) * m));
        std::vector<std::map<uint64_t, double>> byBot;
        for (const RowRefs& cell : cells) byBot.push_back(TotalsBySeed(cell));
        SettingSummary summary = SummariseSetting(byBot);
        summary.bins = TotalBins(cells);
        // Appends by setting and then by bot, the same order as byCell. The bins must be known by
        // now, as they size each cell's histogram.
        for (size_t b = 0; b < m; ++b) s.cells.push_back(SummariseCell(setting, b, cells[b], summary.bins));
        s.settings.push_back(std::move(summary));
    }
    return s;
}

std::string SummaryJson(const ReportSummary& s) {
    ordered_json j;
    // The plan arrives as JSON text and is parsed again so that it nests as a value and not as one
    // quoted string.
    j["plan"] = ordered_json::parse(PlanJson(s.plan));
    j["rows"] = s.rows;
    j["failed"] = s.failed;
    ordered_json cells = ordered_json::array();
    for (const CellSummary& c : s.cells) cells.push_back(CellJson(s, c));
    j["cells"] = cells;
    ordered_json settings = ordered_json::array();
    for (size_t i = 0; i < s.settings.size(); ++i) settings.push_back(SettingJson(s, i));
    j["settings"] = settings;
    ordered_json failures = ordered_json::array();
    // This list stops at MAX_FAILURES_LISTED rows, so it can be shorter than the failed count
    // above.
    for (const ReportRow& f : s.failures)
        failures.push_back({{"setting", s.plan.settings[f.setting].label},
                            {"bot", s.plan.bots[f.bot]},
                            {"seed", f.outcome.seed},
                            {"error", f.outcome.error}});
    j["failures"] = failures;
    return j.dump(1);
}

}  // namespace app::report
