/*
 * Feeds argument lists to the shared command line options and checks what lands in the option
 * structs. Parse registers the match, bot and screenshot options on a fresh parser, so no test
 * sees another's values. A refused list shows up as a non-empty error text, which is why the
 * accepting test checks for an empty one first.
 */
#include "app/common/AppOptions.h"

#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <vector>

namespace app {
namespace {

// Parses like a front end; the CLI11 error text when parsing fails.
struct Parsed {
    MatchOptions match;
    BotOptions bot;
    ScreenshotOptions shot;
    std::string error;
};

Parsed Parse(std::vector<std::string> args) {
    Parsed p;
    CLI::App cli{"test"};
    AddMatchOptions(cli, p.match);
    AddBotOptions(cli, p.bot, "perfect");
    AddScreenshotOptions(cli, p.shot);
    // CLI11 takes a vector's arguments from the back, so the list must be reversed to be read in
    // its written order.
    std::reverse(args.begin(), args.end());
    try {
        cli.parse(args);
    } catch (const CLI::ParseError& e) {
        p.error = e.what();
    }
    return p;
}

TEST(AppOptionsTest, GameParamsKeepTheirOrderAndTheLastValueOfAName) {
    const Parsed p = Parse({"--seed", "42", "--param", "PlayTime=120", "--param", "CardCount=2", "--param",
                            "PlayTime=60", "--param", "Note=a=b", "--param", "Empty="});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.match.seed, 42u);
    // PlayTime keeps the first place although its value 60 came third, and Note is split at its
    // first equals sign.
    const GameParamList expected{{"PlayTime", "60"}, {"CardCount", "2"}, {"Note", "a=b"}, {"Empty", ""}};
    EXPECT_EQ(p.match.params, expected);
}

TEST(AppOptionsTest, RefusesMalformedOptions) {
    const std::vector<std::vector<std::string>> bad{
        {"--param", "CardCount"}, {"--param", "=2"}, {"--bot", "genius"}, {"--at", "5"}, {"--seed", "-1"}};
    for (const auto& args : bad) EXPECT_NE(Parse(args).error, "") << args[0] << " " << args[1];
}

TEST(AppOptionsTest, DefaultsAndBotSeed) {
    const Parsed p = Parse({});
    EXPECT_EQ(p.match.seed, 1u);
    EXPECT_TRUE(p.match.params.empty());
    EXPECT_EQ(p.bot.bot, "perfect");
    EXPECT_FALSE(p.bot.botSeed);
    EXPECT_NE(DefaultBotSeed(1), 1u);
    EXPECT_NE(DefaultBotSeed(1), DefaultBotSeed(2));
    EXPECT_TRUE(IsKnownGameParam("BingoBallTime"));
    EXPECT_FALSE(IsKnownGameParam("Playtime"));
}

}  // namespace
}  // namespace app
