#pragma once
// UTF-8 decoding and the rich-text tags of labels: <color=#RRGGBB> (or #RRGGBBAA) ... </color>
// and <b> ... </b>, nested. A tag that is not understood stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform::render {

// Invalid sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

struct TextRun {
    std::u32string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
};

// With `richText` false the whole text is one plain run.
std::vector<TextRun> ParseRichText(std::string_view utf8, bool richText);

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace platform::render
