/*
 * Builds the report page as one string from a finished summary and the list of figures. IndexHtml
 * puts the style and the check script in the head, then appends the plan, the table of all
 * settings and bots, the bot comparisons and the plots. Names and labels are escaped where they
 * enter the markup, while the fixed texts are inserted as they are. The script, the status
 * paragraph and the image class depend on each other by name and have to change together.
 */
#include "app/common/report/ReportHtml.h"

#include <fmt/format.h>

#include <functional>

#include "app/common/report/SvgChart.h"

namespace app::report {

namespace {

// The error colour needs !important because the #status rule selects by id, which outranks a
// class.
constexpr const char* STYLE = R"(body{font-family:sans-serif;margin:2em;max-width:1100px;color:#222}
table{border-collapse:collapse;margin:1em 0}td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}
th{background:#f3f3f3}td:first-child,th:first-child{text-align:left}figure{margin:2em 0}
figcaption{max-width:760px;color:#444}#status{font-size:90%;color:#555}.error{color:#b00 !important})";

// Runs before the plots load, so that a plot that fails to load is caught as well.
constexpr const char* CHECK_SCRIPT = R"(<script>
(function () {
  var errors = [];
  window.addEventListener('error', function (e) {
    errors.push(e.target && e.target.getAttribute ? 'cannot load ' + e.target.getAttribute('src') : String(e.message));
  }, true);
  window.addEventListener('load', function () {
    var plots = document.querySelectorAll('img.plot'), bad = [];
    for (var i = 0; i < plots.length; ++i)
      if (!plots[i].complete || plots[i].naturalWidth === 0) bad.push(plots[i].getAttribute('src'));
    var status = document.getElementById('status'), problems = bad.concat(errors);
    if (problems.length) { status.textContent = 'error: ' + problems.join(', '); status.className = 'error'; }
    else status.textContent = 'ok: ' + plots.length + ' plots drawn';
  });
})();
</script>
)";

// Escapes its argument, so callers pass plain text; markup given to it would show up literally in
// the table.
std::string Cell(const std::string& text) {
    return "<td>" + Escaped(text) + "</td>";
}
// Takes a share from 0 to 1, so 0.125 is shown as 12.5 %.
std::string Pct(double share) {
    return GroupedNumber(share * 100, 1) + " %";
}

// The seed count comes from the plan, while the match count is the number of rows held, so a
// report that lacks shards shows fewer matches than seeds times bots times settings.
std::string PlanSection(const ReportSummary& s) {
    std::string bots, settings;
    for (const auto& b : s.plan.bots) bots += (bots.empty() ? "" : ", ") + b;
    for (const auto& setting : s.plan.settings) settings += (settings.empty() ? "" : "; ") + setting.label;
    return fmt::format(
        "<p>{} seeds from {} for each bot and setting ({} matches, {} failed). Bots: {}. Settings: {}.</p>\n",
        GroupedNumber(static_cast<double>(s.plan.matches)), s.plan.firstSeed,
        GroupedNumber(static_cast<double>(s.rows)), s.failed, Escaped(bots), Escaped(settings));
}

using CellFigure = std::pair<std::string, std::function<std::string(const CellSummary&)>>;

// Describes the rows of the side-by-side table as pairs of a name and a function that formats the
// value for one cell. The functions run after this one has returned, so they capture by value; a
// reference to `number` or a loop variable would dangle. A new row needs only another entry here.
std::vector<CellFigure> CellFigures() {
    const auto number = [](double v) { return GroupedNumber(v); };
    std::vector<CellFigure> figures{
        {"matches", [=](const CellSummary& c) { return number(static_cast<double>(c.matches)); }},
        {"total mean", [=](const CellSummary& c) { return number(c.total.mean); }},
        {"total sd", [=](const CellSummary& c) { return number(c.total.stddev); }}};
    // Position matters: ranks[i] is the heading for percentiles[i], so this list must match the
    // order and length of the percentiles in the summary.
    const char* ranks[] = {"p1", "p5", "p25", "p50", "p75", "p95", "p99"};
    for (size_t i = 0; i < std::size(ranks); ++i)
        figures.push_back({std::string("total ") + ranks[i], [=](const CellSummary& c) {
                               // Only an empty list is caught and shown as a dash; a list that is
                               // not empty must have an entry for every rank.
                               return c.total.percentiles.empty() ? std::string("-")
                                                                  : number(c.total.percentiles[i]);
                           }});
    for (const char* part : SCORE_PARTS)
        figures.push_back({std::string(part) + " mean (sd)", [=](const CellSummary& c) {
                               // Every cell must have an entry for each score part, as at() throws
                               // on a missing key. The counts further down are looked up with find
                               // instead and show a dash when absent.
                               const auto& d = c.parts.at(part);
                               return number(d.mean) + " (" + number(d.stddev) + ")";
                           }});
    figures.push_back(
        {"play time mean", [](const CellSummary& c) { return GroupedNumber(c.playTime.mean, 1); }});
    for (const char* count : {"balls", "marks", "item_marks", "wrong_marks", "bingo_calls", "lines",
                              "wrong_bingos", "items_granted", "items_used", "fever_seconds"})
        figures.push_back({std::string(count) + " mean", [=](const CellSummary& c) {
                               const auto it = c.countMeans.find(count);
                               return it == c.countMeans.end() ? std::string("-")
                                                               : GroupedNumber(it->second, 2);
                           }});
    // Joins the seeds with spaces, without digit grouping, so that they can be copied to replay a
    // match. An empty list gives an empty cell.
    const auto seeds = [](const std::vector<uint64_t>& list) {
        std::string text;
        for (uint64_t seed : list) text += (text.empty() ? "" : " ") + std::to_string(seed);
        return text;
    };
    figures.push_back({"lowest seeds", [=](const CellSummary& c) { return seeds(c.lowestSeeds); }});
    figures.push_back({"highest seeds", [=](const CellSummary& c) { return seeds(c.highestSeeds); }});
    return figures;
}

// Lays the table out with one column per summary cell and one row per figure. Header and body both
// walk s.cells in the same order, which keeps values under their heading.
std::string SideBySide(const ReportSummary& s) {
    std::string html = "<h2>Every setting and bot side by side</h2>\n<table><tr><th></th>";
    for (const CellSummary& c : s.cells)
        html += "<th>" + Escaped(s.plan.settings[c.setting].label) + "<br>" + Escaped(s.plan.bots[c.bot]) +
                "</th>";
    html += "</tr>\n";
    for (const auto& [name, of] : CellFigures()) {
        html += "<tr>" + Cell(name);
        for (const CellSummary& c : s.cells) html += Cell(of(c));
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// Returns nothing for a single bot, which also drops the deal-against-player table, as both
// compare bots.
std::string PairsSection(const ReportSummary& s) {
    if (s.plan.bots.size() < 2) return "";
    std::string html =
        "<h2>Bot against bot</h2>\n<table><tr><th>setting</th><th>bot</th><th>against</th><th>wins on the "
        "same seed</th>"
        "<th>ties</th><th>wins on different seeds</th><th>gap mean</th><th>gap sd</th></tr>\n";
    // The summary's settings run parallel to the plan's: index k gives the figures in one and the
    // label in the other.
    for (size_t k = 0; k < s.settings.size(); ++k)
        for (const PairSummary& p : s.settings[k].pairs) {
            // With no shared seeds the divisor becomes 1, so the shares come out as 0 % and not as
            // a division by zero.
            const double seeds = static_cast<double>(std::max(1L, p.paired.seeds));
            // Paired wins and ties are counts and are divided here, so 60 wins and 5 ties on 100
            // seeds give 60 % and 5 %, the other 35 % being losses. The unpaired figure is a share
            // already.
            html += "<tr>" + Cell(s.plan.settings[k].label) + Cell(s.plan.bots[p.a]) +
                    Cell(s.plan.bots[p.b]) + Cell(Pct(static_cast<double>(p.paired.wins) / seeds)) +
                    Cell(Pct(static_cast<double>(p.paired.ties) / seeds)) + Cell(Pct(p.unpaired.greater)) +
                    Cell(GroupedNumber(p.paired.gapMean)) + Cell(GroupedNumber(p.paired.gapStddev)) +
                    "</tr>\n";
        }
    html +=
        "</table>\n<p>Wins on the same seed: the share of seeds where the bot scored more than the other on "
        "the "
        "same deal. Wins on different seeds: the chance that a match of the bot outscores a match of the "
        "other, "
        "every match of one against every match of the other. Gap: the bot's total minus the other's on the "
        "same seed.</p>\n";
    html +=
        "<h2>Deal against "
        "player</h2>\n<table><tr><th>setting</th><th>seeds</th><th>deal</th><th>player</th><th>rest</th></"
        "tr>\n";
    for (size_t k = 0; k < s.settings.size(); ++k) {
        const VarianceShares& v = s.settings[k].variance;
        html += "<tr>" + Cell(s.plan.settings[k].label) + Cell(std::to_string(v.seeds)) + Cell(Pct(v.deal)) +
                Cell(Pct(v.player)) + Cell(Pct(v.rest)) + "</tr>\n";
    }
    return html +
           "</table>\n<p>How much of the spread of one match's total goes with the deal (the seed: cards, "
           "luck cells, "
           "balls) and how much with the player (the bot). Every bot plays the same seeds, so the scores "
           "form a grid "
           "of seeds by bots; a two-way analysis of variance without replication splits its variance, with "
           "the seeds "
           "taken as a random draw of deals and the bots as the fixed players we chose: deal = "
           "(MS<sub>seed</sub> "
           "&minus; MS<sub>rest</sub>) / bots, player = the variance of the bots' mean totals corrected by "
           "MS<sub>rest</sub>, rest = MS<sub>rest</sub>, each as a share of their sum. The rest is how a "
           "deal suits "
           "one bot more than another, together with the chance in a bot's own play, which one match per "
           "seed "
           "cannot tell apart. Only seeds that every bot played to their end count.</p>\n";
}

// The image source is the bare file name, which works because WriteReport puts the plots in the
// same folder as the page. The class "plot" is what the check script searches for; an image
// without it would not be counted.
std::string FiguresSection(const std::vector<ReportFigure>& figures) {
    std::string html = "<h2>Plots</h2>\n";
    for (const ReportFigure& f : figures)
        html += fmt::format(
            "<figure><img class=\"plot\" src=\"{}\" alt=\"{}\"><figcaption>{}</figcaption></figure>\n",
            Escaped(f.file), Escaped(f.title), Escaped(f.reading));
    return html;
}

}  // namespace

std::string IndexHtml(const ReportSummary& s, const std::vector<ReportFigure>& figures) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>Balancing "
        "report</title>\n";
    // The script has to come before the images, so that its listener is in place when they load.
    // It listens in the capture phase because load errors of images do not bubble up to the
    // window.
    html += std::string("<style>") + STYLE + "</style>\n" + CHECK_SCRIPT +
            "</head><body>\n<h1>Balancing report</h1>\n";
    // This text stays visible when the script does not run, so a page that was never checked does
    // not read as ok. Otherwise the script replaces it once the page has loaded.
    html += "<p id=\"status\">the plots have not loaded</p>\n" + PlanSection(s);
    html +=
        "<p>Data: <a href=\"rows.csv\">rows.csv</a>, <a href=\"rows.jsonl\">rows.jsonl</a> (one row per "
        "match), "
        "<a href=\"summary.json\">summary.json</a>.</p>\n";
    html += SideBySide(s) + PairsSection(s) + FiguresSection(figures);
    return html + "</body></html>\n";
}

}  // namespace app::report
