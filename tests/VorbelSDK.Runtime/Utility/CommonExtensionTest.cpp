/*
 * Pins the exact results of CommonExtension's helpers for text, numbers, colours, dates, null
 * states and enum descriptions. The enum checks lean on the two enums and the EnumText
 * specialisation declared first: between them they reach a description, a plain name and the bare
 * number. The other tests share no state, so each can be read or changed alone.
 */
#include "VorbelSDK.Runtime/Utility/CommonExtension.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "platform/core/Subscription.h"

using namespace VorbelGames::Utility;
using platform::Color;

namespace {
// Unnamed gets no name from the specialisation below and eBare has no specialisation at all, so
// both have to fall back to their numeric value.
enum class eSample { Plain, Described, Unnamed };
enum class eBare { One = 1 };
}  // namespace

// Must stand before the first GetDescription call on eSample, because a template cannot be
// specialised once it has been instantiated for that type.
template <>
struct VorbelGames::Utility::EnumText<eSample> {
    static std::string_view Name(eSample v) {
        switch (v) {
            case eSample::Plain:
                return "Plain";
            case eSample::Described:
                return "Described";
            default:
                // An empty name means there is none: GetDescription then gives the number, "2" for
                // Unnamed.
                return {};
        }
    }
    static std::string_view Description(eSample v) {
        // An empty description passes the choice on to the name, which is how Plain comes out as
        // "Plain".
        return v == eSample::Described ? "With a description" : "";
    }
};

TEST(CommonExtension, Texts) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"GameExitPopup", "game_exit_popup"}, Case{"TitlePage", "title_page"},
                          Case{"popup", "popup"}, Case{"ABC", "a_b_c"}, Case{"", ""}}) {
        EXPECT_EQ(CommonExtension::CamelToSnakeCase(c.in), c.out);
    }
    // The rest of a word is lowered ("wORLD" to "World"), a word wholly in capitals is kept, and
    // an apostrophe does not start a new word.
    EXPECT_EQ(CommonExtension::LowerToUpperCase("hello wORLD, it's NASA"), "Hello World, It's NASA");
    EXPECT_EQ(CommonExtension::AddCharacter("ab", U'*', 3), "ab***");
    EXPECT_EQ(CommonExtension::AddCharacter("", U'한', 2), "한한");
}

TEST(CommonExtension, NumbersAndColours) {
    EXPECT_TRUE(CommonExtension::IsZero(0.0f));
    EXPECT_TRUE(CommonExtension::IsZero(-0.0f));
    // Even the smallest positive float is not zero: the comparison has no tolerance.
    EXPECT_FALSE(CommonExtension::IsZero(std::numeric_limits<float>::denorm_min()));
    EXPECT_TRUE(CommonExtension::IsEqual(0.5f, 0.5f));
    EXPECT_FALSE(CommonExtension::IsEqual(0.1f, 0.1f + 1e-8f * 10));
    // Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.999 * 255 = 254.7 gives FE.
    // Values outside 0..1 are clamped first.
    EXPECT_EQ(CommonExtension::ToRGBHex(Color(1, 0.5f, 0)), "#FF7F00");
    EXPECT_EQ(CommonExtension::ToRGBHex(Color(2, -1, 0.999f)), "#FF00FE");
    EXPECT_EQ(CommonExtension::ToByte(1.5f), 255);
    EXPECT_EQ(CommonExtension::HexadecimalToColor("FF8000"), Color(1, 128 / 255.0f, 0, 1));
    // The leading # is optional, and a fourth pair of digits is the alpha; without it alpha is 1.
    EXPECT_EQ(CommonExtension::HexadecimalToColor("#00000080"), Color(0, 0, 0, 128 / 255.0f));
    EXPECT_THROW(CommonExtension::HexadecimalToColor("FF80"), std::invalid_argument);
    EXPECT_THROW(CommonExtension::HexadecimalToColor("GG8000"), std::invalid_argument);
}

TEST(CommonExtension, DatesAndTimeSpans) {
    EXPECT_EQ(CommonExtension::DateTimeToString(DateTime{2024, 3, 7}), "2024/3/7");
    EXPECT_EQ(CommonExtension::DateTimeToString(std::optional<DateTime>{}, "-"), "-");
    EXPECT_EQ(CommonExtension::IntToTimeSpan(125, ":"), "02:05");
    EXPECT_EQ(CommonExtension::IntToTimeSpan(5, "h "), "00h 05");
    // The fraction is dropped before the split: 90.9 becomes 90 seconds, which is 1 minute 30.
    EXPECT_EQ(CommonExtension::FloatToTimeSpan(90.9f, ":"), "01:30");
}

TEST(CommonExtension, SafeCallsReferencesAndDescriptions) {
    int calls = 0;
    std::function<void()> none;
    CommonExtension::CallSafe(none);
    CommonExtension::CallSafe(std::function<void()>([&] { ++calls; }));
    CommonExtension::CallSafe(std::function<void(int)>([&](int n) { calls += n; }), 2);
    EXPECT_EQ(calls, 3);
    // The subscription's action adds the fourth call. It is still in scope at the check, so the
    // count comes from DisposeSafe and not from the destructor.
    platform::Subscription sub([&] { ++calls; });
    CommonExtension::DisposeSafe(sub);
    platform::Subscription* nothing = nullptr;
    CommonExtension::DisposeSafe(nothing);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(CommonExtension::IsEmpty(std::vector<int>{}));
    EXPECT_FALSE(CommonExtension::IsEmpty(std::string("x")));

    std::weak_ptr<int> never;
    auto alive = std::make_shared<int>(1);
    // The only owner is a temporary that dies at the end of this statement, so the pointer has
    // expired, unlike one that never had an owner.
    std::weak_ptr<int> gone = std::make_shared<int>(2);
    std::weak_ptr<int> live = alive;
    EXPECT_TRUE(CommonExtension::IsNull(never));
    EXPECT_FALSE(CommonExtension::IsFakeNull(never));
    EXPECT_TRUE(CommonExtension::IsFakeNull(gone));
    EXPECT_FALSE(CommonExtension::IsAssigned(gone));
    EXPECT_TRUE(CommonExtension::IsAssigned(live));

    EXPECT_EQ(CommonExtension::GetDescription(eSample::Described), "With a description");
    EXPECT_EQ(CommonExtension::GetDescription(eSample::Plain), "Plain");
    EXPECT_EQ(CommonExtension::GetDescription(eSample::Unnamed), "2");
    EXPECT_EQ(CommonExtension::GetDescription(eBare::One), "1");

    const std::vector<int> items{1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(CommonExtension::Choice(std::span<const int>(items)));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(CommonExtension::Xz(platform::Vector3{1, 2, 3}), (platform::Vector2{1, 3}));
}
