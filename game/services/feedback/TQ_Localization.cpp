/*
 * Joins a category and a key into a term and returns its translation from the platform's
 * Localization. The overload taking the enum converts it to its name and calls the one taking
 * text. The language belongs to Localization, so setting it here changes it for other users of
 * Localization too.
 */
#include "game/services/feedback/TQ_Localization.h"

#include <memory>
#include <stdexcept>

#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"

namespace TQ {

std::string_view ToString(eTextCategory category) {
    switch (category) {
        case eTextCategory::Null:
            return "Null";
        case eTextCategory::Tutorial:
            return "Tutorial";
        case eTextCategory::Common:
            return "Common";
    }
    // Reached only by a value cast from outside the enum, such as 3.
    throw std::out_of_range("no eTextCategory " + std::to_string(static_cast<int>(category)));
}

namespace {
std::unique_ptr<TQ_Localization>& Slot() {
    thread_local std::unique_ptr<TQ_Localization> instance;
    return instance;
}
}  // namespace

// Created on first use; a services reset destroys it and the next call makes a new one, so don't
// keep the reference across a reset.
TQ_Localization& TQ_Localization::Instance() {
    if (!Slot()) Slot() = std::make_unique<TQ_Localization>();
    return *Slot();
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.TQ_Localization",
                                              [] { Slot().reset(); }};
}  // namespace

std::string TQ_Localization::GetText(std::string_view key, eTextCategory category) {
    return GetText(key, ToString(category));
}

std::string TQ_Localization::GetText(std::string_view key, std::string_view category) {
    // The text "Null" counts as no category as well, not just the enum value.
    if (category == ToString(eTextCategory::Null)) return platform::Localization::GetTranslation(key, false);
    sb.clear();
    sb.append(category).append("/").append(key);
    return platform::Localization::GetTranslation(sb, false);
}

void TQ_Localization::SetCurrentLanguage(std::string_view language) {
    platform::Localization::SetCurrentLanguage(language);
}

std::string TQ_Localization::GetCurrentLanguage() const {
    return platform::Localization::CurrentLanguage();
}

}  // namespace TQ
