/*
 * Turns the text of a term file into a table in one pass, collecting problems as messages rather
 * than stopping at the first bad row. The first row with a term and a TAB must be the header and
 * sets the language; later rows are unescaped and added as terms. A wrong header ends the parse
 * with the language left empty, which is how ReadFolder knows to drop the table.
 */
#include "platform/localization/TermTable.h"

#include <fmt/format.h>

#include "platform/tsv/TsvReader.h"

namespace platform {
namespace {

// Reads an escape as a pair, so an escaped backslash followed by "n" gives a backslash and "n",
// not a line break. An unknown escape or a lone backslash at the end is kept as written.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        if (next == 'n')
            out += '\n';
        else if (next == 't')
            out += '\t';
        else if (next == '\\')
            out += '\\';
        else {
            out += '\\';
            out += next;
        }
    }
    return out;
}

}  // namespace

TermTableParse ParseTermTable(std::string_view text, std::string code, std::string_view source) {
    TermTableParse result;
    result.table.code = std::move(code);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark from an editor
    bool header = true;
    for (const TsvLine& row : ReadTsvLines(text)) {
        const std::string_view line = row.text;
        const int lineNumber = row.number;
        if (line.empty() || line.starts_with('#')) continue;
        // The text is everything after the first TAB, further TABs included.
        const size_t tab = row.cells.size() == 1 ? std::string_view::npos : row.cells[0].size();
        auto error = [&](std::string_view what) {
            result.errors.push_back(fmt::format("{}:{}: {}", source, lineNumber, what));
        };
        if (tab == std::string_view::npos || tab == 0) {
            error(header ? "the header must be \"Term<TAB><language>\"" : "no term and tab-separated text");
            // A row refused here leaves the header flag set, so the next row is still tried as the
            // header.
            continue;
        }
        // The first cell's length is the offset of the first TAB: for "A/B", a TAB and "Hi" it is
        // 3, and the text starts at 4.
        const std::string term(line.substr(0, tab));
        std::string value = Unescape(line.substr(tab + 1));
        if (header) {
            header = false;
            if (term != "Term" || value.empty()) {
                error("the header must be \"Term<TAB><language>\"");
                return result;
            }
            result.table.language = std::move(value);
            continue;
        }
        if (!result.table.terms.emplace(term, std::move(value)).second)
            error("\"" + term + "\" is given twice; the first stands");
    }
    if (header) result.errors.push_back(fmt::format("{}: no header", source));
    return result;
}

}  // namespace platform
