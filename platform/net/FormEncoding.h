#pragma once
// The form encoding of a text sent as a POST body: the UTF-8 bytes with a space as "%20", control and
// non-ASCII bytes and the URL-reserved punctuation as "%" and two lower-case hex digits.
#include <string>
#include <string_view>

namespace platform {

class FormEncoding {
public:
    // An empty text gives an empty body.
    static std::string Encode(std::string_view text);
    // True for the bytes that travel as "%xx".
    static bool NeedsEscape(unsigned char byte);
};

}  // namespace platform
