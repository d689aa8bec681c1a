/*
 * Pins the exact text of the event log. Fixed events go through an EventLogWriter into a string
 * stream, and the result is split into lines and compared as strings, so a change in member order,
 * key spelling or number format fails here. The remaining tests cover the number helpers on their
 * own and a stream that refuses writes.
 */
#include "app/common/EventLogWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace app {
namespace {

// getline drops the newline, so a last line without one compares the same as a last line with one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(EventLogWriterTest, EveryEventHasItsMembersInOrder) {
    std::ostringstream out;
    EventLogWriter log(out);
    MatchRecord match;
    match.seed = 42;
    match.params = {{"PlayTime", "120"}, {"CardCount", "2"}};
    std::array<int32_t, 25> card{};
    // Each cell holds three times its index except the middle one, cell 12, which holds -1; cell
    // 24 is therefore 72 in the expected line.
    for (int i = 0; i < 25; ++i) card[static_cast<size_t>(i)] = i == 12 ? -1 : i * 3;
    match.cards = {card};
    match.luck = {3, 17, 9};
    match.theme = "Redhood";
    match.detail = 2;
    log.Match(-4.9, match);
    log.State(-4.9, "ShowNumbers");
    log.State(0, "Play");
    log.Ball(0, 7, false);
    // The values follow the order of the printed members from card to score. The time comes out as
    // 0.516667, rounded to six decimals.
    log.Mark(0.5166666666666667, {0, 2, 7, MarkKind::Normal, 100, 4, true, 2000, 2000});
    log.Mark(3.25, {1, 24, 70, MarkKind::Cannon, 0, 0, false, 100, 2100});
    log.WrongMark(4.02, 0, 5, 15, -30, 2070);
    // The time is a hair over 5 and must print as 5.0, with no trace of the excess.
    log.Bingo(5.0000000001, 0, {5, 12}, false);
    log.BingoPoints(5.5, 0, 2000, 4070);
    log.WrongBingo(6, 1, -30, 4040);
    log.Fever(6);
    log.TimeAdd(7, 5);
    log.ItemGrant(8, 0, "Item_Wind");
    log.ItemUse(9, 0, "Item_Wind");
    log.End(90, "timeover", 0.0f);
    // The parts add up as in a real result: 1200 + 850 + 1800 + 2000 + 0 - 60 = 5790. The writer
    // prints coverAllTime under the key "coverallTime".
    FinalScore s;
    s.marking = 1200;
    s.speed = 850;
    s.luck = 1800;
    s.bingo = 2000;
    s.coverAllTime = 0;
    s.penalty = -60;
    s.total = 5790;
    s.playTime = 90;
    log.Result(92, s);
    const std::vector<std::string> expected{
        R"({"t":-4.9,"ev":"match","seed":42,"params":{"PlayTime":"120","CardCount":"2"},"cards":[[0,3,6,9,12,15,18,21,24,27,30,33,-1,39,42,45,48,51,54,57,60,63,66,69,72]],"luck":[3,17,9],"theme":"Redhood","detail":2})",
        R"({"t":-4.9,"ev":"state","state":"ShowNumbers"})",
        R"({"t":0.0,"ev":"state","state":"Play"})",
        R"({"t":0.0,"ev":"ball","n":7,"replaced":false})",
        R"({"t":0.516667,"ev":"mark","card":0,"cell":2,"n":7,"kind":"normal","bonus":100,"speedType":4,"luck":true,"points":2000,"score":2000})",
        R"({"t":3.25,"ev":"mark","card":1,"cell":24,"n":70,"kind":"cannon","bonus":0,"speedType":0,"luck":false,"points":100,"score":2100})",
        R"({"t":4.02,"ev":"wrong_mark","card":0,"cell":5,"n":15,"points":-30,"score":2070})",
        R"({"t":5.0,"ev":"bingo","card":0,"lines":[5,12],"covered":false})",
        R"({"t":5.5,"ev":"bingo_points","card":0,"points":2000,"score":4070})",
        R"({"t":6.0,"ev":"wrong_bingo","card":1,"points":-30,"score":4040})",
        R"({"t":6.0,"ev":"fever"})",
        R"({"t":7.0,"ev":"time_add","seconds":5})",
        R"({"t":8.0,"ev":"item_grant","slot":0,"item":"Item_Wind"})",
        R"({"t":9.0,"ev":"item_use","slot":0,"item":"Item_Wind"})",
        R"({"t":90.0,"ev":"end","reason":"timeover","remain":0.0})",
        R"({"t":92.0,"ev":"result","marking":1200,"speed":850,"luck":1800,"bingo":2000,"coverallTime":0,"penalty":-60,"total":5790,"playTime":90})",
    };
    EXPECT_EQ(Lines(out.str()), expected);
    // The writer's own count must agree with the lines written, one for each call above.
    EXPECT_EQ(log.Lines(), static_cast<long>(expected.size()));
    EXPECT_TRUE(log.Good());
}

// The lines that check a match: its receipt, the player's commands, the state digests, the ball
// order; a golden-ball hit on a marked cell says so.
TEST(EventLogWriterTest, TheReceiptInputsAndDigestsHaveTheirMembersInOrder) {
    std::ostringstream out;
    EventLogWriter log(out);
    const std::string digest(64, 'a');
    log.Receipt(-4.9, {"1.0.0 (1)", digest, "AAAA-AAAA", "human"});
    // The target decides what the last two values become: a cell prints both card and cell, an
    // item prints only slot, a pick prints only n, and an empty target prints none of them. The
    // flag after the coordinates is false for "back" and "app_pause", whose lines carry no
    // pointer, x or y.
    log.Input(1.5, {90, 75, "down", 0, 364.25f, 590.1f, true, "cell", 1, 8});
    log.Input(1.5, {90, 75, "up", 2, 10, 20, true, "item", -1, 3});
    log.Input(2, {120, 100, "down", -1, 5, 6, true, "pick", -1, 41});
    log.Input(2, {120, 100, "up", 0, 7, 8, true, "", -1, -1});
    log.Input(3, {180, 150, "back", 0, 0, 0, false, "", -1, -1});
    log.Input(4, {241, 200, "app_pause", 0, 0, 0, false, "", -1, -1});
    // An ordinary hash line shortens each 64-character digest to 16 characters. The final flag,
    // set in the last Hash call below, turns the event into "end_hash" with both digests in full.
    log.Hash(5, {std::string(64, 'c'), std::string(64, 'd'), false});
    // An empty second digest leaves the "play" member out instead of printing an empty string.
    log.Hash(6, {std::string(64, 'c'), "", false});
    // The trailing true adds "markedBefore"; the marks in the test above leave it unset and their
    // lines have no such member.
    log.Mark(7, {0, 3, 9, MarkKind::Golden, 0, 0, true, 1000, 3000, true});
    log.Balls(92, 41, digest);
    log.Hash(92, {std::string(64, 'c'), std::string(64, 'd'), true});
    const std::string c16(16, 'c');
    const std::string d16(16, 'd');
    // The j delimiter is needed because the version text contains )" after "(1", which would end a
    // plain raw string early.
    const std::vector<std::string> expected{
        R"j({"t":-4.9,"ev":"receipt","version":"1.0.0 (1)","deal":")j" + digest +
            R"j(","code":"AAAA-AAAA","player":"human"})j",
        R"j({"t":1.5,"ev":"input","frame":90,"step":75,"type":"down","pointer":0,"x":364.25,"y":590.1,"target":"cell","card":1,"cell":8})j",
        R"j({"t":1.5,"ev":"input","frame":90,"step":75,"type":"up","pointer":2,"x":10.0,"y":20.0,"target":"item","slot":3})j",
        R"j({"t":2.0,"ev":"input","frame":120,"step":100,"type":"down","pointer":-1,"x":5.0,"y":6.0,"target":"pick","n":41})j",
        R"j({"t":2.0,"ev":"input","frame":120,"step":100,"type":"up","pointer":0,"x":7.0,"y":8.0})j",
        R"j({"t":3.0,"ev":"input","frame":180,"step":150,"type":"back"})j",
        R"j({"t":4.0,"ev":"input","frame":241,"step":200,"type":"app_pause"})j",
        R"j({"t":5.0,"ev":"hash","core":")j" + c16 + R"j(","play":")j" + d16 + R"j("})j",
        R"j({"t":6.0,"ev":"hash","core":")j" + c16 + R"j("})j",
        R"j({"t":7.0,"ev":"mark","card":0,"cell":3,"n":9,"kind":"golden","bonus":0,"speedType":0,"luck":true,"points":1000,"score":3000,"markedBefore":true})j",
        R"j({"t":92.0,"ev":"balls","count":41,"digest":")j" + digest + R"j("})j",
        R"j({"t":92.0,"ev":"end_hash","core":")j" + std::string(64, 'c') + R"j(","play":")j" +
            std::string(64, 'd') + R"j("})j",
    };
    EXPECT_EQ(Lines(out.str()), expected);
}

TEST(EventLogWriterTest, NumbersPrintAsTheValuesTheyStandFor) {
    // Widening 12.34f to double gives a value slightly off 12.34, so this holds only if the float
    // goes through its shortest decimal form.
    EXPECT_EQ(EventLogWriter::ShortestFloat(12.34f), 12.34);
    EXPECT_EQ(EventLogWriter::ShortestFloat(0.1f), 0.1);
    EXPECT_EQ(EventLogWriter::RoundTime(1.0 / 60 * 3), 0.05);
    EXPECT_EQ(EventLogWriter::RoundTime(-0.0000001), 0.0);
    // Negative zero compares equal to 0.0, so the check above can't see it; the sign bit is tested
    // separately, since a log could otherwise show -0.0.
    EXPECT_FALSE(std::signbit(EventLogWriter::RoundTime(-0.0000001)));
}

TEST(EventLogWriterTest, AFailedWriteShows) {
    std::ostringstream out;
    // The stream is broken before the writer gets it, so the one event below cannot be written and
    // Good() must turn false.
    out.setstate(std::ios::badbit);
    EventLogWriter log(out);
    log.Fever(1);
    EXPECT_FALSE(log.Good());
}

}  // namespace
}  // namespace app
