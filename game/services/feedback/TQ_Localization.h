#pragma once
// The game framework's text look-up by category ("Tutorial/Next"); the category Null looks up
// the key alone. Texts come back without placeholders filled in. One instance per thread.
#include <string>
#include <string_view>

namespace TQ {

enum class eTextCategory { Null = 0, Tutorial = 1, Common = 2 };

std::string_view ToString(eTextCategory category);

class TQ_Localization {
public:
    static TQ_Localization& Instance();

    std::string GetText(std::string_view key, eTextCategory category);
    std::string GetText(std::string_view key, std::string_view category);
    std::string GetTextTutorial(std::string_view key) { return GetText(key, eTextCategory::Tutorial); }
    std::string GetTextCommon(std::string_view key) { return GetText(key, eTextCategory::Common); }

    void SetCurrentLanguage(std::string_view language);
    std::string GetCurrentLanguage() const;

private:
    std::string sb;  // reused for every term built
};

}  // namespace TQ
