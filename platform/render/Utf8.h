#pragma once
// UTF-8 to code points, for laying out labels glyph by glyph.
#include <string>
#include <string_view>

namespace platform::render {

// Invalid or overlong sequences and surrogates become U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace platform::render
