/*
 * Checks that JSON from outside can be read without exceptions: parsing returns either a value or
 * an error text, and typed reads return the value or a default. A read that falls back adds an
 * issue to a list that the child values share with their root, so the whole document can be judged
 * from the root after reading. Limits on text size, nesting depth and distinct issues keep the
 * cost of bad input bounded.
 */
#include "platform/json/JsonValue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

TEST(JsonParse, BrokenTextsComeBackAsErrorsNeverAsExceptions) {
    // The brackets balance, so the text is valid JSON and only the depth limit, passed by one
    // level, can refuse it.
    const std::string deep = std::string(Json::MAX_DEPTH + 1, '[') + std::string(Json::MAX_DEPTH + 1, ']');
    struct Case {
        std::string text;
        std::string errorPart;
    };
    const Case cases[] = {
        {"", "empty"},
        {"  \r\n", "empty"},
        {"{\"data\":", "parse error"},
        {"<html>500</html>", "parse error"},
        {"{\"a\":1}trailing", "parse error"},
        {"{\"a\":\"\xff\xfe\"}", "parse error"},  // not UTF-8
        {deep, "nesting"},
    };
    for (const auto& c : cases) {
        JsonParseResult r = Json::Parse(c.text);
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        EXPECT_FALSE(r.value.IsPresent());
        // A failed parse still yields a usable absent value, so callers may read defaults from it
        // without checking first.
        EXPECT_EQ(r.value.GetString("data", "fallback"), "fallback");
    }
}

TEST(JsonParse, TheSizeGuardStopsHugeTextsBeforeParsing) {
    // The text is 1004 bytes long: 1000 letters plus two quotes and two brackets. It passes the
    // default limit and fails one of 999.
    std::string big = "[\"" + std::string(1000, 'x') + "\"]";
    EXPECT_TRUE(Json::Parse(big).Ok());
    JsonParseResult r = Json::Parse(big, 999);
    EXPECT_FALSE(r.Ok());
    // The escaped quote does not end the string either. What counts is the outer object, the array
    // under b and the empty object in it, which makes 3.
    EXPECT_NE(r.error.find("exceeds the limit of 999"), std::string::npos) << r.error;
    // Brackets inside strings do not count as nesting.
    EXPECT_EQ(Json::NestingDepth("{\"a\":\"[[[[\\\"[[\",\"b\":[{}]}"), 3);
}

TEST(JsonValue, TypedReadsGiveTheValueOrTheDefaultAndReportWhy) {
    // The large numbers sit on type limits: 4294967296 is 2^32, one more than 32 unsigned bits
    // hold, and 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value.
    JsonParseResult r = Json::Parse(R"({
        "s": "text", "b": true, "i": -7, "big": 4294967296, "u": 18446744073709551615,
        "f": 1.5, "whole": 2.0, "n": null, "o": {"x": 1}, "a": [1, 2], "sa": ["p", "q"], "mixed": ["p", 3]
    })");
    ASSERT_TRUE(r.Ok()) << r.error;
    const JsonValue& v = r.value;
    EXPECT_EQ(v.GetString("s"), "text");
    EXPECT_TRUE(v.GetBool("b"));
    EXPECT_EQ(v.GetInt("i"), -7);
    // A number written with a fraction still reads as an integer if the fraction is zero; 1.5 is
    // refused further down.
    EXPECT_EQ(v.GetInt("whole"), 2);
    EXPECT_EQ(v.GetInt64("big"), 4294967296);
    EXPECT_EQ(v.GetUInt64("u"), 18446744073709551615ull);
    EXPECT_FLOAT_EQ(v.GetFloat("f"), 1.5f);
    EXPECT_FLOAT_EQ(v.GetFloat("i"), -7.0f);
    EXPECT_EQ(v.GetObject("o").GetInt("x"), 1);
    EXPECT_EQ(v.GetArray("a")->size(), 2u);
    EXPECT_EQ(*v.GetStringArray("sa"), (std::vector<std::string>{"p", "q"}));
    EXPECT_TRUE(v.Issues().empty());

    struct Case {
        // The read is wrapped in a function so that it runs inside the loop, after the issue count
        // has been noted.
        std::function<bool()> readsDefault;
        std::string path, expected, found;
    };
    const Case cases[] = {
        {[&] { return v.GetString("i", "d") == "d"; }, "i", "string", "integer"},
        {[&] { return v.GetBool("s", true); }, "s", "boolean", "string"},
        {[&] { return v.GetInt("big", 5) == 5; }, "big", "32-bit integer", "integer out of range"},
        {[&] { return v.GetInt("f", 5) == 5; }, "f", "32-bit integer", "number out of range"},
        {[&] { return v.GetUInt64("i", 5) == 5; }, "i", "unsigned 64-bit integer", "integer out of range"},
        {[&] { return v.GetFloat("s", 2.5f) == 2.5f; }, "s", "number", "string"},
        {[&] { return !v.GetObject("a").IsPresent(); }, "a", "object", "array"},
        {[&] { return !v.GetArray("o").has_value(); }, "o", "array", "object"},
        {[&] { return !v.GetStringArray("mixed").has_value(); }, "mixed[1]", "string", "integer"},
        {[&] { return v.GetObject("s").GetInt("x", 9) == 9; }, "s", "object", "string"},
        {[&] { return v.GetObject("o").GetString("x") == ""; }, "o.x", "string", "integer"},
        {[&] { return v.GetString("nope", "d") == "d"; }, "nope", "string", "missing"},
        {[&] { return v.GetString("n", "d") == "d"; }, "n", "string", "missing"},  // null counts as missing
    };
    for (const auto& c : cases) {
        size_t before = v.Issues().size();
        EXPECT_TRUE(c.readsDefault()) << c.path;
        // Exactly one issue per read, even for the chained GetObject("s").GetInt("x"): the failed
        // object is reported, and the read on the absent result adds nothing.
        ASSERT_EQ(v.Issues().size(), before + 1) << c.path;
        const JsonIssue& issue = v.Issues().back();
        EXPECT_EQ(issue.path, c.path);
        EXPECT_EQ(issue.expected, c.expected) << c.path;
        EXPECT_EQ(issue.found, c.found) << c.path;
        EXPECT_EQ(issue.kind == JsonIssue::Kind::Missing, c.found == "missing") << c.path;
    }
    EXPECT_TRUE(v.HasWrongTypes());
    // The last case in the table was the null member n, so its issue is the latest one.
    EXPECT_EQ(v.Issues().back().ToString(), "n: missing (expected string)");
}

TEST(JsonValue, ReadsOnAnAbsentValueReportNothingMoreAndPathsNameArrayElements) {
    JsonParseResult r = Json::Parse(R"({"list": [{"name": 1}, {"name": "b"}]})");
    ASSERT_TRUE(r.Ok());
    JsonValue missing = r.value.GetObject("data");
    // The missing object is reported here once; the reads below on the absent value must not
    // repeat it.
    ASSERT_EQ(r.value.Issues().size(), 1u);
    EXPECT_EQ(missing.GetString("x", "d"), "d");
    EXPECT_EQ(missing.GetArray("y"), std::nullopt);
    EXPECT_EQ(r.value.Issues().size(), 1u);
    auto list = r.value.GetArray("list");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0].GetString("name"), "");
    EXPECT_EQ((*list)[1].GetString("name"), "b");
    // The issue arose on an array element but is found through the root, with the index in its
    // path.
    EXPECT_EQ(r.value.Issues().back().path, "list[0].name");
    EXPECT_EQ(r.value.Dump(), R"({"list":[{"name":1},{"name":"b"}]})");
    EXPECT_FALSE(r.value.Has("absent"));
    EXPECT_TRUE(r.value.Member("list").IsArray());
}

// A hostile array of many entries that are wrong alike costs one issue with a count, and the
// number of distinct issues kept is bounded, so neither memory nor the log grows with the answer.
TEST(JsonValue, IssuesOfOneArrayFoldIntoOneWithACountAndStayBounded) {
    std::string text = R"({"list":[)";
    for (int i = 0; i < 20000; ++i) text += "1,";
    text += R"({"name":5}]})";
    JsonParseResult r = Json::Parse(text);
    ASSERT_TRUE(r.Ok());
    const JsonValue list = r.value.GetArrayValue("list");
    ASSERT_EQ(list.Size(), 20001u);
    for (size_t i = 0; i < list.Size(); ++i) {
        const JsonValue e = list.At(i);
        // The 20000 integers fail Expect and go no further; only the last element is an object,
        // and its name has the wrong type.
        if (e.Expect(JsonType::Object)) (void)e.GetString("name");
    }
    // One past the end gives an absent value, and the two issues counted next show that it was not
    // reported.
    EXPECT_FALSE(list.At(20001).IsPresent());
    ASSERT_EQ(r.value.Issues().size(), 2u);
    // Issues that differ only in the array index share one entry, which keeps the path of the
    // first. Its text counts the others: 20000 - 1 = 19,999.
    EXPECT_EQ(r.value.Issues()[0].count, 20000u);
    EXPECT_EQ(r.value.Issues()[0].ToString(),
              "list[0]: expected object, found integer (and 19,999 more like it)");
    EXPECT_EQ(r.value.Issues()[1].ToString(), "list[20000].name: expected string, found integer");
    // The total includes the folded ones: 20000 elements plus one name.
    EXPECT_EQ(r.value.IssueCount(), 20001u);

    std::string many = "{";
    for (int i = 0; i < 100; ++i) many += "\"k" + std::to_string(i) + "\":1,";
    many += R"("end":1})";
    JsonParseResult m = Json::Parse(many);
    for (int i = 0; i < 100; ++i) (void)m.value.GetString("k" + std::to_string(i));
    // A hundred different member names cannot be folded, so the list stops at its limit while the
    // total goes on counting to 100.
    EXPECT_EQ(m.value.Issues().size(), JsonValue::MAX_DISTINCT_ISSUES);
    EXPECT_EQ(m.value.IssueCount(), 100u);
}
