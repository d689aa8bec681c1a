/*
 * Checks how rich text markup is split into runs that each carry their own text, colour, size and
 * bold and italic flags. ParseRichText is tested directly with a base style; GetRuns is then
 * tested with the base style taken from a label's fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Text.h"

using namespace platform;

namespace {

struct RichCase {
    const char* what;
    const char* text;
    // Each run lists text, colour, size, bold, italic, in reading order and with the recognised
    // tags removed.
    std::vector<Text::Run> expected;
};

const Color kBase = Color::white();
const Color kRed = Color(1, 0, 0, 1);

}  // namespace

TEST(TextTest, RichTextSplitsIntoStyledRuns) {
    // In the nesting case the inner tag changes just the size, so B is still bold, and closing
    // both tags returns C to size 40. An alpha of 80 in hex is 128, hence 128 / 255. Tags that
    // cannot be applied stay in the text and do not split the run.
    const RichCase cases[] = {
        {"plain", "Score 1,200", {{"Score 1,200", kBase, 40, false, false}}},
        {"colour by hex", "<color=#FF0000>-30</color> oops", {{"-30", kRed, 40, false, false}, {" oops", kBase, 40, false, false}}},
        {"colour with alpha", "<color=#FF000080>x</color>", {{"x", Color(1, 0, 0, 128.0f / 255.0f), 40, false, false}}},
        {"colour by name", "<color=red>x</color>", {{"x", kRed, 40, false, false}}},
        {"bold and size nest", "<b>A<size=60>B</size></b>C",
         {{"A", kBase, 40, true, false}, {"B", kBase, 60, true, false}, {"C", kBase, 40, false, false}}},
        {"unknown tags stay as text", "<u>x</u>", {{"<u>x</u>", kBase, 40, false, false}}},
        {"a stray closing tag stays as text", "a</b>", {{"a</b>", kBase, 40, false, false}}},
        {"a malformed colour stays as text", "<color=#GG0000>x", {{"<color=#GG0000>x", kBase, 40, false, false}}},
        {"an unclosed tag lasts to the end", "<i>x", {{"x", kBase, 40, false, true}}},
        {"UTF-8 passes through", "<b>빙고</b>!", {{"빙고", kBase, 40, true, false}, {"!", kBase, 40, false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text::ParseRichText(c.text, kBase, 40, FontStyle::Normal), c.expected);
    }
}

TEST(TextTest, RunsFollowTheLabelsSettings) {
    Text label;
    label.text = "<b>+</b>100";
    label.fontSize = 30;
    label.fontStyle = FontStyle::Italic;
    label.color = kRed;
    const auto runs = label.GetRuns();
    ASSERT_EQ(runs.size(), 2u);
    // The bold tag adds to the label's italic style instead of replacing it.
    EXPECT_EQ(runs[0], (Text::Run{"+", kRed, 30, true, true}));
    EXPECT_EQ(label.GetPlainText(), "+100");
    label.supportRichText = false;
    EXPECT_EQ(label.GetRuns(), (std::vector<Text::Run>{{"<b>+</b>100", kRed, 30, false, true}}));
}
