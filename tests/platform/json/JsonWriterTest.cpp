/*
 * Checks the exact text the JSON writers produce: members keep the order in which they were added,
 * and values that JSON or UTF-8 cannot hold are replaced instead of raising an error. Objects and
 * arrays are built by chained calls and nested by passing one writer to another.
 */
#include "platform/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/json/JsonValue.h"

using namespace platform;

TEST(JsonWriter, KeepsMembersInTheOrderAdded) {
    JsonObjectWriter player;
    player.AddUInt64("skillzID", 18446744073709551615ull)
        .AddString("country", "kr")
        .AddString("displayName", "홍길동");
    JsonArrayWriter list;
    list.PushString("a").PushInt(2).PushBool(false).PushObject(JsonObjectWriter().AddInt("k", 1));
    JsonObjectWriter body;
    body.AddInt64("matchID", -5)
        .AddObject("player", player)
        .AddArray("list", list)
        .AddNull("none")
        .AddBool("z", true);
    // Adding a name again overwrites its value without moving it, so matchID stays first and
    // appears once.
    body.AddInt64("matchID", 12);  // replaced where it stands
    EXPECT_EQ(body.ToString(),
              "{\"matchID\":12,\"player\":{\"skillzID\":18446744073709551615,\"country\":\"kr\","
              "\"displayName\":\"홍길동\"},\"list\":[\"a\",2,false,{\"k\":1}],\"none\":null,\"z\":true}");
    EXPECT_EQ(JsonObjectWriter().ToString(), "{}");
}

TEST(JsonWriter, WritesFloatsShortAndNeverFails) {
    JsonObjectWriter w;
    w.AddFloat("cash", 1.1f).AddFloat("zero", 0.0f).AddFloat("third", 1.0f / 3.0f).AddDouble("d", 0.1);
    // JSON has no notation for infinity or NaN, so both are written as null.
    w.AddFloat("inf", std::numeric_limits<float>::infinity()).AddDouble("nan", std::nan(""));
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape. The bad byte comes out as U+FFFD, the bytes EF BF BD.
    w.AddString("bad",
                "a\xff"
                "b");  // not UTF-8: replaced, no exception
    const std::string text = w.ToString();
    EXPECT_EQ(text,
              "{\"cash\":1.1,\"zero\":0.0,\"third\":0.33333334,\"d\":0.1,\"inf\":null,\"nan\":null,"
              "\"bad\":\"a\xef\xbf\xbd"
              "b\"}");
    // What is written reads back as the same float.
    JsonParseResult r = Json::Parse(text);
    ASSERT_TRUE(r.Ok()) << r.error;
    // Nine digits or fewer identify a float, so the short text 0.33333334 gives back the identical
    // value.
    EXPECT_EQ(r.value.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(r.value.GetFloat("cash"), 1.1f);
}
