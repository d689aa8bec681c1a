/*
 * Walks the text of a table row by row for every manager: it checks the shape of a line first,
 * then hands it to the callback that parses and stores the record. Failures of either kind meet in
 * one handler, which reports them and stops the walk with a TableLoadError. A missing resource is
 * not such a failure; it gives no text and a warning.
 */
#include "MasterData/BaseManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "VorbelSDK.Runtime/Analytics/AnalyticsManager.h"
#include "platform/core/PlatformLog.h"
#include "platform/scene/Resources.h"

namespace MasterData::detail {
namespace {

// The report texts number their fields ("{0}", "{1}"), which fmt reads as they are.
std::string Fill(const char* format, int row, std::string_view text) {
    return fmt::format(fmt::runtime(format), row, text);
}

}  // namespace

std::optional<std::string> ReadTableText(const std::string& path) {
    auto text = platform::Resources::LoadText(path);
    if (!text)
        platform::PlatformLog::Warning("[BaseManager] MasterData의 Data 파일이 존재하지 않는다. : " + path);
    return text;
}

void ForEachRow(std::string_view text, const std::string& path, const TableSpec& spec,
                VorbelGames::Analytics::AnalyticsManager* analytics,
                const std::function<void(const TableRow&)>& addRow) {
    const size_t columnCount = spec.columns.size();
    for (const platform::TsvLine& line : platform::ReadTsvLines(text)) {
        if (line.number == 1) continue;   // the header
        const int row = line.number - 1;  // rows count from the header, as the reports name them
        try {
            if (line.text.empty()) {
                // A blank line holds nothing to lose: it is left out with the count warning.
                platform::PlatformLog::Warning(
                    fmt::format("[Path: {}, Row: {}] 필드 수량 불일치 {} != {}", path, row, 1, columnCount));
                continue;
            }
            TableRow cells(spec.fileName, line, spec.columns);
            // The tabs before the carriage return give the zero-based cell it sits in: in
            // "7\tab\rc" one tab precedes it, so cell 1 fails, reported as column 2.
            if (const size_t cr = line.text.find('\r'); cr != std::string_view::npos) {
                const auto cell =
                    std::count(line.text.begin(), line.text.begin() + static_cast<long>(cr), '\t');
                cells.Fail(static_cast<size_t>(cell), "a carriage return inside the row");
            }
            // The first absent cell is blamed: 3 cells in a table of 5 columns point at column 4.
            // Once both count checks pass, addRow may index every declared column.
            if (line.cells.size() < columnCount)
                cells.Fail(line.cells.size(), fmt::format("missing: the row has {} cells, the table {}",
                                                          line.cells.size(), columnCount));
            if (line.cells.size() > columnCount)
                cells.Fail(columnCount, fmt::format("extra cell: the row has {} cells, the table {}",
                                                    line.cells.size(), columnCount));
            addRow(cells);
        } catch (const std::exception& e) {
            if (analytics) analytics->LogEvent(Fill(spec.catchEvent, row, e.what()));
            platform::PlatformLog::Warning(Fill(spec.rowWarning, row, line.text));
            // A TableLoadError already names its cell and goes on unchanged; other exceptions are
            // wrapped with column 0, which keeps the column out of the message.
            if (dynamic_cast<const TableLoadError*>(&e)) throw;
            throw TableLoadError(spec.fileName, line.number, 0, "", e.what());
        }
    }
}

void ThrowNotFound(const char* managerName, int32_t index) {
    throw std::out_of_range(fmt::format("{}에 {}가 존재하지 않는다.", managerName, index));
}

}  // namespace MasterData::detail
