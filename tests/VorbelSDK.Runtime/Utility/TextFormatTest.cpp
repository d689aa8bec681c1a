/*
 * Checks TextFormat::Format against literal texts: first one number at a time through standard and
 * custom formats, then whole format strings with several items, widths and escaped braces.
 * Malformed strings and unsuitable arguments must throw FormatError. The expected texts use a
 * comma for groups and a point for decimals.
 */
#include "VorbelSDK.Runtime/Utility/TextFormat.h"

#include <gtest/gtest.h>

using namespace VorbelGames::Utility;

TEST(TextFormat, NumberFormats) {
    struct Case {
        std::string got, expected;
    };
    // Every text is produced while this table is built, so an unexpected FormatError ends the test
    // before any comparison. Rounding works on the shortest decimal text: 3.55f is stored slightly
    // below 3.55, yet F1 gives 3.6. A negative value that rounds to zero loses its sign, and X
    // shows a negative int as its 32-bit two's complement.
    const Case cases[] = {
        {TextFormat::Format("{0}", 42), "42"},
        {TextFormat::Format("{0:N0}", 1234567), "1,234,567"},
        {TextFormat::Format("{0:N0}", -1234), "-1,234"},
        {TextFormat::Format("{0:N0}", 999), "999"},
        {TextFormat::Format("{0:N0}", 12345.5), "12,346"},
        {TextFormat::Format("{0:N2}", 1234.5), "1,234.50"},
        {TextFormat::Format("{0:N}", 1000000), "1,000,000.00"},
        {TextFormat::Format("{0:N0}", 9000000000LL), "9,000,000,000"},
        {TextFormat::Format("{0:F1}", 2.25), "2.3"},    // halves away from zero
        {TextFormat::Format("{0:F2}", 2.675), "2.68"},  // rounds the text it reads as, not 2.67499999...
        {TextFormat::Format("{0:F1}", 3.55f), "3.6"},
        {TextFormat::Format("{0:F2}", 1.005), "1.01"},
        {TextFormat::Format("{0:F2}", 0.125), "0.13"},
        {TextFormat::Format("{0:F0}", -0.4), "0"},
        {TextFormat::Format("{0:F1}", 9.96), "10.0"},
        {TextFormat::Format("{0:F2}", 3), "3.00"},
        {TextFormat::Format("{0:00}", 7), "07"},
        {TextFormat::Format("{0:00}", 123), "123"},
        {TextFormat::Format("{0:0.0}", 3.14159), "3.1"},
        {TextFormat::Format("{0:#,##0.##}", 1234.5), "1,234.5"},
        {TextFormat::Format("{0:#.##}", 0.5), ".5"},
        {TextFormat::Format("{0:0%}", 0.256), "26%"},
        {TextFormat::Format("{0:D3}", 5), "005"},
        {TextFormat::Format("{0:D2}", -5), "-05"},
        {TextFormat::Format("{0:X2}", 255), "FF"},
        {TextFormat::Format("{0:x}", 255), "ff"},
        {TextFormat::Format("{0:X2}", 10), "0A"},
        {TextFormat::Format("{0:X}", -1), "FFFFFFFF"},
        {TextFormat::Format("{0:P1}", 0.1234), "12.3 %"},
        {TextFormat::Format("{0}", 0.1f), "0.1"},
        {TextFormat::Format("{0}", 0.1), "0.1"},
        {TextFormat::Format("{0}", 1.5e-7), "1.5E-07"},
        {TextFormat::Format("{0}", 1e15), "1E+15"},
        {TextFormat::Format("{0}", 123456.0), "123456"},
        {TextFormat::Format("{0}", true), "True"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormat, CompositeItems) {
    EXPECT_EQ(TextFormat::Format("{0:00}{1}{2:00}", 1, ":", 5), "01:05");
    // Doubled braces print one brace, so {{{0}}} is an opening brace, item 0 and a closing brace.
    // Items may repeat and come in any order.
    EXPECT_EQ(TextFormat::Format("{{{0}}} {1} {0}", "a", 2), "{a} 2 a");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(TextFormat::Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    EXPECT_EQ(TextFormat::Format("#{0:X2}{1:X2}{2:X2}", 255, 128, 0), "#FF8000");
    // One argument means that only index 0 exists.
    EXPECT_THROW(TextFormat::Format("{1}", 0), FormatError);
    EXPECT_THROW(TextFormat::Format("{0", 0), FormatError);
    EXPECT_THROW(TextFormat::Format("a}b", 0), FormatError);
    // D accepts whole numbers only, so a double is refused rather than rounded.
    EXPECT_THROW(TextFormat::Format("{0:D2}", 1.5), FormatError);
}
