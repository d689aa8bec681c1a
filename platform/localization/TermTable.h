#pragma once
// One language's term table, read from a tab-separated text:
//   Term<TAB><language name>        the header: names the language (e.g. "English", "Korean")
//   Category/Key<TAB>Text           one term per line; "\n", "\t" and "\\" in the text are escapes
// Blank lines and lines starting with "#" are skipped.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct TermTable {
    std::string language;  // from the header
    std::string code;      // from the file name: en.tsv is "en"
    std::unordered_map<std::string, std::string> terms;
};

struct TermTableParse {
    TermTable table;
    std::vector<std::string> errors;  // "<source>:<line>: what" for every line left out
};

TermTableParse ParseTermTable(std::string_view text, std::string code, std::string_view source);

}  // namespace platform
