#pragma once
// UTF-8 to code points, and the general category of the characters the utilities inspect.
#include <string>
#include <string_view>
#include <vector>

namespace VorbelGames::Utility {

class Unicode {
public:
    // Malformed bytes come out as U+FFFD each.
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(char32_t codePoint);
    // The category name as the original runtime spells it ("UppercaseLetter", "OtherLetter", ...),
    // exact for ASCII and Hangul; other characters are "Unclassified".
    static const char* CategoryName(char32_t codePoint);
};

}  // namespace VorbelGames::Utility
