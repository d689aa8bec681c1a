/*
 * Builds a term from a fixed category prefix and the caller's key and has the platform's
 * Localization translate it. The category methods differ only in their prefix and share one
 * helper. The current language is held by Localization, not here, so a change of language affects
 * later look-ups and not strings already returned.
 */
#include "game/services/feedback/LocalizeHelper.h"

#include "platform/device/DeviceFacts.h"
#include "platform/localization/Localization.h"

namespace Helper {
namespace {

// Prefixes carry their own slash, so "UI/" and a key "Ok" give the term "UI/Ok". Passing true asks
// for the placeholders to be filled in.
std::string Translate(std::string_view prefix, std::string_view key) {
    std::string term;
    term.reserve(prefix.size() + key.size());
    term.append(prefix).append(key);
    return platform::Localization::GetTranslation(term, true);
}

}  // namespace

std::string LocalizeHelper::FromName(std::string_view key) {
    return Translate("NAME/", key);
}
std::string LocalizeHelper::FromUI(std::string_view key) {
    return Translate("UI/", key);
}
std::string LocalizeHelper::FromDescription(std::string_view key) {
    return Translate("DESCRIPTION/", key);
}
std::string LocalizeHelper::FromSystemMessage(std::string_view key) {
    return Translate("SYSTEM_MESSAGE/", key);
}
std::string LocalizeHelper::FromQuest(std::string_view key) {
    return Translate("QUEST/", key);
}
std::string LocalizeHelper::FromDialogEvent(std::string_view key) {
    return Translate("DIALOGUE_EVENT/", key);
}
std::string LocalizeHelper::FromGameTip(std::string_view key) {
    return Translate("GAME_TIP/", key);
}
std::string LocalizeHelper::FromBook(std::string_view key) {
    return Translate("BOOK/", key);
}
std::string LocalizeHelper::FromAnglerDialogue(std::string_view key) {
    return Translate("ANGLER_DIALOGUE/", key);
}
std::string LocalizeHelper::FromEmbedded(std::string_view key) {
    return Translate("EMBEDDED/", key);
}

void LocalizeHelper::SetCurrentLanguage(std::string_view language) {
    platform::Localization::SetCurrentLanguage(language);
}

std::string LocalizeHelper::UseDeviceLanguage() {
    using platform::Localization;
    // Without an installed device the locale comes from the process environment, so this also
    // works before a device is set up.
    const platform::LocaleInfo locale =
        platform::Device::IsInstalled()
            ? platform::Device::Current().Locale()
            : platform::SystemLocale::FromEnvironment(platform::ProcessEnvironment());
    // If neither the device's language nor the fallback has a table, the current language is left
    // alone, and the return value tells the caller which one that is.
    if (Localization::HasLanguage(locale.language)) {
        Localization::SetCurrentLanguage(locale.language);
    } else if (Localization::HasLanguage(Localization::FALLBACK_LANGUAGE)) {
        Localization::SetCurrentLanguage(Localization::FALLBACK_LANGUAGE);
    }
    return Localization::CurrentLanguage();
}

}  // namespace Helper
