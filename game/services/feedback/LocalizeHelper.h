#pragma once
// Localised texts by category: each call translates the term "<CATEGORY>/<key>" in the current
// language, placeholders filled in.
#include <string>
#include <string_view>

namespace Helper {

class LocalizeHelper {
public:
    static std::string FromName(std::string_view key);
    static std::string FromUI(std::string_view key);
    static std::string FromDescription(std::string_view key);
    static std::string FromSystemMessage(std::string_view key);
    static std::string FromQuest(std::string_view key);
    static std::string FromDialogEvent(std::string_view key);
    static std::string FromGameTip(std::string_view key);
    static std::string FromBook(std::string_view key);
    static std::string FromAnglerDialogue(std::string_view key);
    static std::string FromEmbedded(std::string_view key);

    static void SetCurrentLanguage(std::string_view language);
    // The device's language (its locale: LC_ALL, LC_MESSAGES, LANG) when a table has it, else
    // English. Returns the language now current.
    static std::string UseDeviceLanguage();
};

}  // namespace Helper
