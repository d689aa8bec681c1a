/*
 * Turns a report summary into a series of SVG charts, each paired with a short text that reads out
 * its main numbers. MakeFigures, at the bottom, is the entry point and fixes the order of the
 * figures; the helpers before it build them. Nearly everything comes from the summary, and the raw
 * rows are used just for the scatter of score against play time. Drawings and legends are tied
 * together by index alone: whatever is drawn with SeriesColour(i) must be the series named at
 * place i of the legend.
 */
#include "app/common/report/ReportPlots.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/common/report/SvgChart.h"

namespace app::report {

namespace {

constexpr int WIDTH = 760;

// Takes a fraction, not a percentage: 0.25 comes out as 25 with the sign behind it.
std::string Percent(double share) {
    return GroupedNumber(share * 100, 1) + " %";
}

// Element b equals SeriesColour(b), the colour the drawing loops give to series b. The legends of
// score parts and end reasons use it too.
std::vector<std::string> BotColours(size_t bots) {
    std::vector<std::string> colours;
    for (size_t b = 0; b < bots; ++b) colours.push_back(SeriesColour(b));
    return colours;
}

// Leaves out whatever is the same for all cells: a single setting gives just the bot, a single bot
// just the setting's label. With one of each, the first test wins and the bot is named.
std::string CellName(const ReportSummary& s, const CellSummary& c) {
    if (s.plan.settings.size() == 1) return s.plan.bots[c.bot];
    if (s.plan.bots.size() == 1) return s.plan.settings[c.setting].label;
    return s.plan.settings[c.setting].label + " \u00b7 " + s.plan.bots[c.bot];
}

// Keeps the order of s.cells, so the name at i belongs to s.cells[i] and to band i of a chart.
std::vector<std::string> CellNames(const ReportSummary& s) {
    std::vector<std::string> names;
    for (const CellSummary& c : s.cells) names.push_back(CellName(s, c));
    return names;
}

std::string Spread(const Description& d) {
    // An empty Description has no percentiles, so the indexing below would run past the end.
    if (d.count == 0) return "no match played to its end";
    // Indices 1 and 5 are the 5th and 95th percentiles in Description::PERCENTILES, with 90 % of
    // the matches between them; a change to that list must be followed here.
    return fmt::format("mean {}, sd {}, 90 % between {} and {}", GroupedNumber(d.mean),
                       GroupedNumber(d.stddev), GroupedNumber(d.percentiles[1]),
                       GroupedNumber(d.percentiles[5]));
}

ReportFigure HistogramFigure(const ReportSummary& s, size_t setting) {
    const Bins& bins = s.settings[setting].bins;
    const size_t m = s.plan.bots.size();
    std::vector<double> edges;
    // One edge more than there are bins: first 0, width 10 and count 3 give 0, 10, 20, 30.
    for (size_t i = 0; i <= bins.count; ++i)
        edges.push_back(static_cast<double>(bins.first) +
                        static_cast<double>(i) * static_cast<double>(bins.width));
    double top = 0;
    std::vector<std::vector<double>> shares(m);
    for (size_t b = 0; b < m; ++b) {
        const CellSummary& c = s.Cell(setting, b);
        // Shares are taken of the matches that succeeded, so bots with different numbers of
        // matches can be compared: 30 of 200 is drawn at 15. A cell without matches still gets a
        // zero per bin, which keeps its line as long as the others.
        for (long count : c.histogram) {
            shares[b].push_back(
                c.matches > 0 ? static_cast<double>(count) / static_cast<double>(c.matches) * 100 : 0);
            top = std::max(top, shares[b].back());
        }
    }
    const std::string label = s.plan.settings[setting].label;
    SvgChart chart(WIDTH, 360, "Total score: " + label);
    chart.SetX({edges.front(), edges.back()},
               "total score (bins of " + GroupedNumber(static_cast<double>(bins.width)) + ")");
    // Leaves a tenth of headroom above the highest bin; with no matches the axis falls back to 0
    // to 1 so that it has a height.
    chart.SetY({0, top > 0 ? top * 1.1 : 1}, "% of matches");
    std::string reading;
    for (size_t b = 0; b < m; ++b) {
        chart.StepLine(edges, shares[b], SeriesColour(b));
        reading += s.plan.bots[b] + ": " + Spread(s.Cell(setting, b).total) + ". ";
    }
    chart.Legend(s.plan.bots, BotColours(m));
    return {fmt::format("histogram-{}.svg", setting + 1), "Total score, " + label, chart.Svg(), reading};
}

// Names the part with the highest mean in a cell and its share of the positive means. With means
// of 60, 30 and 10 and a penalty of -5, the sum is 100, the best part gives 60 % and penalties
// take 5. On a tie the part earlier in SCORE_PARTS stays, as only a greater mean replaces it.
std::string LargestPartReading(const ReportSummary& s) {
    std::string reading;
    for (const CellSummary& c : s.cells) {
        double sum = 0, best = 0;
        std::string bestName;
        for (const char* part : SCORE_PARTS) {
            const double mean = c.parts.at(part).mean;
            if (mean <= 0) continue;
            sum += mean;
            if (mean > best) best = mean, bestName = part;
        }
        // A cell with no matches has means of 0 and is left out here, before the division by sum.
        if (sum <= 0) continue;
        reading +=
            fmt::format("{}: {} gives {} of the points before penalties, penalties take {}. ", CellName(s, c),
                        bestName, Percent(best / sum), GroupedNumber(-c.parts.at("penalty").mean));
    }
    return reading;
}

ReportFigure PartsFigure(const ReportSummary& s) {
    const auto names = CellNames(s);
    // Both start at 0, so the axis includes the line where gains and penalties meet.
    double lo = 0, hi = 0;
    for (const CellSummary& c : s.cells) {
        double sum = 0;
        for (const char* part : SCORE_PARTS) sum += std::max(0.0, c.parts.at(part).mean);
        hi = std::max(hi, sum);
        lo = std::min(lo, c.parts.at("penalty").mean);
    }
    SvgChart chart(WIDTH, 90 + 28 * static_cast<int>(names.size()), "Mean score parts");
    chart.SetMargins(200, 20, 52, 50);
    // hi equals lo only when both are 0; the axis then runs from 0 to 1 instead of having no
    // width.
    chart.SetX({lo, hi > lo ? hi * 1.05 : lo + 1}, "mean points per match");
    chart.SetYBands(names);
    const std::vector<std::string> parts(std::begin(SCORE_PARTS), std::end(SCORE_PARTS));
    for (size_t i = 0; i < s.cells.size(); ++i) {
        const double y = chart.BandY(i);
        double from = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            const double mean = s.cells[i].parts.at(parts[p]).mean;
            // Gains stack to the right from where the last one ended, while a negative mean is
            // drawn left of zero and does not move the stack. Gains of 60 and 30 with a penalty of
            // -5 cover 0 to 60, 60 to 90 and -5 to 0.
            if (mean >= 0) {
                chart.Rect(from, y + 0.15, from + mean, y + 0.85, SeriesColour(p));
                from += mean;
            } else {
                chart.Rect(mean, y + 0.15, 0, y + 0.85, SeriesColour(p));
            }
        }
    }
    chart.Legend(parts, BotColours(parts.size()));
    return {"parts.svg", "Mean score parts", chart.Svg(), LargestPartReading(s)};
}

ReportFigure EndReasonsFigure(const ReportSummary& s) {
    const auto names = CellNames(s);
    const std::vector<std::string> reasons{"timeover", "cleared", "quit"};
    SvgChart chart(WIDTH, 90 + 28 * static_cast<int>(names.size()), "How the matches ended");
    chart.SetMargins(200, 20, 52, 50);
    chart.SetX({0, 100}, "% of matches");
    chart.SetYBands(names);
    std::string reading;
    for (size_t i = 0; i < s.cells.size(); ++i) {
        const CellSummary& c = s.cells[i];
        double from = 0;
        std::string parts;
        for (size_t r = 0; r < reasons.size(); ++r) {
            const auto it = c.endReasons.find(reasons[r]);
            // A reason that did not occur in the cell may have no entry, hence find and not at;
            // the test on matches prevents a division by zero.
            const double share = it == c.endReasons.end() || c.matches == 0
                                     ? 0
                                     : static_cast<double>(it->second) / static_cast<double>(c.matches);
            chart.Rect(from, chart.BandY(i) + 0.15, from + share * 100, chart.BandY(i) + 0.85,
                       SeriesColour(r));
            from += share * 100;
            if (share > 0) parts += (parts.empty() ? "" : ", ") + reasons[r] + " " + Percent(share);
        }
        // c.matches leaves failed matches out, so they are outside the percentages and get a count
        // of their own.
        reading += names[i] + ": " + (parts.empty() ? "none" : parts) +
                   (c.failed ? fmt::format(" ({} failed)", c.failed) : "") + ". ";
    }
    chart.Legend(reasons, BotColours(reasons.size()));
    return {"end-reasons.svg", "How the matches ended", chart.Svg(), reading};
}

ReportFigure TimeFigure(const ReportSummary& s, const std::vector<ReportRow>& rows, size_t setting) {
    const size_t m = s.plan.bots.size();
    // x starts inside out so that the first cell with matches sets both ends. If there is none, lo
    // stays above hi, and the range is replaced by 0 to 1 after the loop.
    Range x{1e300, 0}, y{0, 1};
    for (size_t b = 0; b < m; ++b) {
        const CellSummary& c = s.Cell(setting, b);
        if (c.matches == 0) continue;
        x = {std::min(x.lo, c.playTime.min), std::max(x.hi, c.playTime.max)};
        y.hi = std::max(y.hi, c.total.max);
    }
    if (x.lo > x.hi) x = {0, 1};
    // Most matches run their whole time: the axis starts at the shortest so the early ends spread.
    const double margin = std::max(1.0, (x.hi - x.lo) * 0.05);
    const std::string label = s.plan.settings[setting].label;
    SvgChart chart(WIDTH, 360, "Score against play time: " + label);
    // The margin is at least one second: when all matches last 120, the axis runs from 119 to 121.
    // Its lower end is kept from going below zero.
    chart.SetX({std::max(0.0, x.lo - margin), x.hi + margin}, "play time (whole seconds)");
    chart.SetY({0, y.hi * 1.05}, "total score");
    std::vector<size_t> drawn(m, 0);
    std::vector<long> early(m, 0);
    std::vector<double> earlyTotal(m, 0);
    // The rows of a bot must come in seed order, as RowOrder sorts them, for the drawn points to
    // be the first seeds that the reading speaks of.
    for (const ReportRow& r : rows) {
        if (r.setting != setting || !r.outcome.ok) continue;
        const auto& score = r.outcome.score;
        // The limit holds for the points alone. Early ends are counted below for matches past it
        // too, so the shares in the reading cover the whole setting.
        if (drawn[r.bot]++ < SCATTER_POINTS_PER_BOT)
            chart.Point(score.playTime, score.total, SeriesColour(r.bot), 0.35);
        if (r.outcome.endReason != "timeover") ++early[r.bot], earlyTotal[r.bot] += score.total;
    }
    std::string reading = fmt::format("Points: the first {} seeds of each bot. ", SCATTER_POINTS_PER_BOT);
    for (size_t b = 0; b < m; ++b) {
        const CellSummary& c = s.Cell(setting, b);
        if (c.matches == 0) continue;
        // early is counted from the rows and c.matches comes from the summary, so both arguments
        // must describe the same matches.
        reading += fmt::format("{}: {} of matches end before the clock runs out", s.plan.bots[b],
                               Percent(static_cast<double>(early[b]) / static_cast<double>(c.matches)));
        reading += early[b] ? fmt::format(" (mean total {}). ",
                                          GroupedNumber(earlyTotal[b] / static_cast<double>(early[b])))
                            : ". ";
    }
    chart.Legend(s.plan.bots, BotColours(m));
    return {fmt::format("time-{}.svg", setting + 1), "Score against play time, " + label, chart.Svg(),
            reading};
}

ReportFigure VarianceFigure(const ReportSummary& s) {
    std::vector<std::string> names;
    for (const auto& setting : s.plan.settings) names.push_back(setting.label);
    SvgChart chart(WIDTH, 90 + 28 * static_cast<int>(names.size()), "Share of the score's variance");
    chart.SetMargins(200, 20, 52, 50);
    chart.SetX({0, 100}, "% of the variance of one match's total");
    chart.SetYBands(names);
    std::string reading;
    for (size_t i = 0; i < s.settings.size(); ++i) {
        const VarianceShares& v = s.settings[i].variance;
        const double y = chart.BandY(i);
        // The three pieces lie end to end: shares of 0.3, 0.5 and 0.2 cover 0 to 30, 30 to 80 and
        // 80 to 100. Where the variance could not be split, the shares are 0 and the bar has no
        // width.
        chart.Rect(0, y + 0.15, v.deal * 100, y + 0.85, SeriesColour(0));
        chart.Rect(v.deal * 100, y + 0.15, (v.deal + v.player) * 100, y + 0.85, SeriesColour(1));
        chart.Rect((v.deal + v.player) * 100, y + 0.15, (v.deal + v.player + v.rest) * 100, y + 0.85,
                   SeriesColour(2));
        reading += fmt::format("{}: the deal {}, the player {}, the rest {} (over {} seeds). ", names[i],
                               Percent(v.deal), Percent(v.player), Percent(v.rest), v.seeds);
    }
    chart.Legend({"deal (seed)", "player (bot)", "rest"}, BotColours(3));
    return {"variance.svg", "Deal against player", chart.Svg(), reading};
}

}  // namespace

std::vector<ReportFigure> MakeFigures(const ReportSummary& s, const std::vector<ReportRow>& rows) {
    std::vector<ReportFigure> figures;
    for (size_t k = 0; k < s.plan.settings.size(); ++k) figures.push_back(HistogramFigure(s, k));
    figures.push_back(PartsFigure(s));
    figures.push_back(EndReasonsFigure(s));
    for (size_t k = 0; k < s.plan.settings.size(); ++k) figures.push_back(TimeFigure(s, rows, k));
    // With fewer than two bots DecomposeVariance leaves the shares at 0, so there would be nothing
    // to draw.
    if (s.plan.bots.size() >= 2) figures.push_back(VarianceFigure(s));
    return figures;
}

}  // namespace app::report
