#pragma once
// index.html of a report: the plan, the figures of every setting and bot side by side, how the bots
// fare against each other, the deal-against-player shares and what they mean, and every plot with
// its reading. Self-contained apart from the plots beside it: no outside scripts, styles or fonts.
// A small inline script checks, once the page has loaded, that every plot was drawn and writes the
// outcome into the element with id "status" ("ok: N plots drawn" or "error: ...").
#include <string>
#include <vector>

#include "app/common/report/ReportPlots.h"

namespace app::report {

std::string IndexHtml(const ReportSummary& summary, const std::vector<ReportFigure>& figures);

}  // namespace app::report
