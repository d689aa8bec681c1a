/*
 * Pins the form encoding byte by byte: listed characters, control bytes and non-ASCII bytes become
 * a percent sign with lowercase hex digits, and a space becomes %20, not a plus sign.
 */
#include "platform/net/FormEncoding.h"

#include <gtest/gtest.h>

using platform::FormEncoding;

TEST(FormEncoding, EncodesExactlyTheListedBytes) {
    struct Case {
        std::string text, encoded;
    };
    // The text with the zero byte is built with an explicit length, because a plain literal would
    // end at that byte.
    const Case cases[] = {
        {"", ""},
        {"abc XYZ 019", "abc%20XYZ%20019"},
        {"{\"count\":2}", "%7b%22count%22%3a2%7d"},
        {"@&;:<>=?'/!#%+$,{}|^[]\"\\`",
         "%40%26%3b%3a%3c%3e%3d%3f%27%2f%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%5c%60"},
        {"-._~*()", "-._~*()"},
        {"\t\n\x1f\x7f", "%09%0a%1f%7f"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xed\x95\x9c", "%ed%95%9c"},  // one Hangul syllable in UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(FormEncoding::Encode(c.text), c.encoded) << c.text;
}

TEST(FormEncoding, LeavesEveryOtherPrintableByteAlone) {
    const std::string reserved = "@&;:<>=?'/!#%+$,{}|^[]\"\\` ";
    // The range starts after the space and ends before 0x7F; the space and some control bytes are
    // covered by the table above.
    for (int b = 0x21; b <= 0x7E; ++b) {
        const bool listed = reserved.find(static_cast<char>(b)) != std::string::npos;
        EXPECT_EQ(FormEncoding::NeedsEscape(static_cast<unsigned char>(b)), listed) << b;
    }
}
