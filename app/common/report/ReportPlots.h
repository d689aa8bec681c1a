#pragma once
// The report's plots, each an SVG with a short reading of what it shows, computed from the summary
// and the rows: the score histogram of each setting (a line per bot), the mean score parts and the
// end reasons of every setting and bot, score against play time per setting, and the share of the
// variance that goes with the deal and with the player.
#include <string>
#include <vector>

#include "app/common/report/ReportSummary.h"

namespace app::report {

struct ReportFigure {
    std::string file;  // "histogram-1.svg"
    std::string title;
    std::string svg;
    std::string reading;  // a sentence or two, plain text
};

std::vector<ReportFigure> MakeFigures(const ReportSummary& summary, const std::vector<ReportRow>& rows);

// The matches of one setting and bot drawn as points in the scatter: the first of its seeds.
inline constexpr size_t SCATTER_POINTS_PER_BOT = 600;

}  // namespace app::report
