/*
 * Turns a term into display text from state kept per thread: term tables, a current language,
 * placeholder values and a record of gaps already logged. Tables arrive from a folder or one at a
 * time, and both ways end in AddShared, which keeps one table per language name. A lookup tries
 * the current language, then English, then gives the term itself back, and placeholders are filled
 * in last. A new thread starts with no tables and must have them installed, but the tables
 * themselves can be shared between threads.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

struct LocalizationState {
    // Shared and never changed once loaded: a folder read once per process serves every thread.
    std::vector<std::shared_ptr<const TermTable>> tables;
    // Starts as English even though no table is loaded yet; until one is, lookups find nothing and
    // terms come back as themselves.
    std::string current{Localization::FALLBACK_LANGUAGE};
    std::map<std::string, std::string, std::less<>> parameters;
    std::set<std::string, std::less<>> reported;  // gaps already logged, as "language\nterm"
};

LocalizationState& State() {
    thread_local LocalizationState state;
    return state;
}

// The four-iterator std::equal compares lengths too, so "en" does not match "English". The casts
// matter because std::tolower is undefined for a negative char, which UTF-8 bytes can be.
bool SameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Tables are tried in installation order, so the earlier one wins if a name or code fits two. The
// pointer is borrowed from the state: replacing that language's table or resetting the state may
// end its life.
const TermTable* FindTable(std::string_view language) {
    for (const auto& t : State().tables)
        if (SameText(t->language, language) || SameText(t->code, language)) return t.get();
    return nullptr;
}

void ReportOnce(std::string_view language, std::string_view term, const std::string& line) {
    std::string key = std::string(language) + '\n' + std::string(term);
    // The insert tests and records in one step. With the language in the key, a term missing from
    // two languages is logged for both.
    if (State().reported.insert(std::move(key)).second) PlatformLog::Warning(line);
}

// With NAME set to "Bo", "Hi {[NAME]}!" opens at 3 and closes at 9, so the name is the 4
// characters from 5. The 8 characters from 3 are replaced, and the search goes on at 5, giving "Hi
// Bo!".
std::string ApplyParameters(std::string text) {
    const auto& params = State().parameters;
    if (params.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find("{[", pos)) != std::string::npos) {
        const size_t close = text.find("]}", pos + 2);
        // An opening without a close ends the work, and the rest of the text stays as written.
        if (close == std::string::npos) break;
        auto it = params.find(std::string_view(text).substr(pos + 2, close - pos - 2));
        if (it == params.end()) {
            pos = close + 2;  // unknown placeholders stay as written
            continue;
        }
        text.replace(pos, close + 2 - pos, it->second);
        // Stepping over the inserted value keeps placeholders inside it from being expanded, so a
        // value that contains its own name cannot loop forever.
        pos += it->second.size();
    }
    return text;
}

}  // namespace

Localization::Folder Localization::ReadFolder(const std::filesystem::path& folder) {
    Folder read;
    LoadResult& result = read.result;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    if (ec) result.errors.push_back(folder.string() + ": " + ec.message());
    // Directory order is unspecified. Sorting fixes the order of the results and, when two files
    // name the same language, lets the later path win on installation.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // A file that gives no content is parsed as empty text, which ends in a "no header" error,
        // so the other files still load.
        const std::string text = ReadWholeFile(file).value_or(std::string());
        auto parsed = ParseTermTable(text, file.stem().string(), file.string());
        result.errors.insert(result.errors.end(), parsed.errors.begin(), parsed.errors.end());
        // An empty language means the header was missing or wrong; the errors are already
        // collected, and there is no name to install the table under.
        if (parsed.table.language.empty()) continue;
        result.languages.push_back(parsed.table.language);
        read.tables.push_back(std::make_shared<const TermTable>(std::move(parsed.table)));
    }
    if (files.empty()) result.errors.push_back(folder.string() + ": no term tables (*.tsv)");
    for (const auto& e : result.errors) PlatformLog::Warning("Localization: " + e);
    return read;
}

Localization::LoadResult Localization::LoadFolder(const std::filesystem::path& folder) {
    Folder read = ReadFolder(folder);
    AddTables(read.tables);
    // A member of a local is not moved implicitly on return, so without std::move the lists would
    // be copied.
    return std::move(read.result);
}

void Localization::AddTable(TermTable table) {
    AddShared(std::make_shared<const TermTable>(std::move(table)));
}

void Localization::AddTables(const std::vector<std::shared_ptr<const TermTable>>& tables) {
    for (const auto& table : tables) AddShared(table);
}

void Localization::AddShared(std::shared_ptr<const TermTable> table) {
    auto& tables = State().tables;
    // Matches the language name, not the code. It must run before the move below, since the lambda
    // reads the new table. Erasing drops this thread's reference, and other holders keep the old
    // table.
    std::erase_if(tables, [&](const auto& t) { return SameText(t->language, table->language); });
    tables.push_back(std::move(table));
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    for (const auto& t : State().tables) names.push_back(t->language);
    return names;
}

namespace {
// The callback resets the state of the thread that runs it, tables included, so they must be
// installed again afterwards.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Localization",
                                              [] { State() = LocalizationState{}; }};
}  // namespace

bool Localization::SetCurrentLanguage(std::string_view language) {
    const TermTable* table = FindTable(language);
    if (!table) {
        PlatformLog::Warning("Localization: no term table for the language \"" + std::string(language) +
                             "\"");
        return false;
    }
    // Stores the table's own spelling, so "ko" and "KOREAN" both become "Korean" and the keys of
    // logged gaps stay uniform.
    State().current = table->language;
    return true;
}

bool Localization::HasLanguage(std::string_view language) {
    return FindTable(language) != nullptr;
}

std::string Localization::CurrentLanguage() {
    return State().current;
}

void Localization::SetParameter(std::string_view name, std::string value) {
    State().parameters.insert_or_assign(std::string(name), std::move(value));
}

// Returns a copy, so the text outlives a later replacement of the table.
std::optional<std::string> Localization::Find(std::string_view term, std::string_view language) {
    const TermTable* table = FindTable(language);
    if (!table) return std::nullopt;
    auto it = table->terms.find(std::string(term));
    if (it == table->terms.end()) return std::nullopt;
    return it->second;
}

std::string Localization::GetTranslation(std::string_view term, bool applyParameters) {
    const std::string& current = State().current;
    std::optional<std::string> text = Find(term, current);
    // When English is already current, a second lookup would repeat the first, so it is skipped.
    if (!text && !SameText(current, FALLBACK_LANGUAGE)) {
        text = Find(term, FALLBACK_LANGUAGE);
        if (text) {
            ReportOnce(current, term,
                       "Localization: \"" + std::string(term) + "\" has no " + current +
                           " text; the English one stands in");
        }
    }
    if (!text) {
        // The empty language in the key makes this warning appear once per term, whichever
        // language is current.
        ReportOnce("", term, "Localization: no text for the term \"" + std::string(term) + "\"");
        return std::string(term);
    }
    return applyParameters ? ApplyParameters(std::move(*text)) : std::move(*text);
}

}  // namespace platform
