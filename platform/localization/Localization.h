#pragma once
// The thread's localisation service: term tables per language, the current language, and the
// translation of a term ("Category/Key"). A term the current language lacks comes from English; a
// term no table has comes back as itself. Each gap is logged once.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/TermTable.h"

namespace platform {

class Localization {
public:
    static constexpr std::string_view FALLBACK_LANGUAGE = "English";

    struct LoadResult {
        std::vector<std::string> languages;  // the languages loaded
        std::vector<std::string> errors;     // each also logged
    };

    // Every *.tsv of a folder, read and parsed (errors logged) but not installed: a process that
    // starts many sessions reads its folder once and installs the same tables on each.
    struct Folder {
        std::vector<std::shared_ptr<const TermTable>> tables;
        LoadResult result;
    };
    static Folder ReadFolder(const std::filesystem::path& folder);

    // Loads every *.tsv in the folder (see TermTable.h). A language loaded again replaces its table.
    static LoadResult LoadFolder(const std::filesystem::path& folder);
    static void AddTable(TermTable table);
    // Installs tables read before (ReadFolder), shared rather than copied.
    static void AddTables(const std::vector<std::shared_ptr<const TermTable>>& tables);
    static std::vector<std::string> Languages();

    // By language name ("Korean") or table code ("ko"), in any letter case. An unknown language is
    // logged and changes nothing (false).
    static bool SetCurrentLanguage(std::string_view language);
    // Whether a table for the language (name or code, any letter case) is loaded.
    static bool HasLanguage(std::string_view language);
    static std::string CurrentLanguage();

    // Values for "{[NAME]}" placeholders in texts.
    static void SetParameter(std::string_view name, std::string value);

    static std::string GetTranslation(std::string_view term, bool applyParameters = true);
    // The text of one language's table, without fallback.
    static std::optional<std::string> Find(std::string_view term, std::string_view language);

private:
    static void AddShared(std::shared_ptr<const TermTable> table);
};

}  // namespace platform
