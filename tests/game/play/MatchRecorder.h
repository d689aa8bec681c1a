/*
 * Turns each observer callback into one text line in `lines` and also keeps its typed values.
 * Callbacks that may repeat append to vectors, so order is kept, while match, fever, end and
 * result data go into single fields where a later call overwrites an earlier one. Tests pass the
 * recorder to a match as its observer, then read the public fields directly. A test that compares
 * whole lines depends on the exact format strings used here.
 */
#pragma once
// Records what a match reports, for the tests: every hook as one line of text plus the typed
// events the assertions need.
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/core/InGame_MatchObserver.h"

class MatchRecorder final : public InGame_MatchObserver {
public:
    struct Ball {
        double time;
        int32_t number;
        bool replaced;
    };

    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& m) override {
        match = m;
        matchTime = t.gameTime;
        // The luck values are joined by commas, so 3 and 7 end the line with "luck=3,7", and an
        // empty list leaves nothing after the equals sign.
        Line(fmt::format("match cards={} theme={} detail={} luck={}", m.cards, m.theme, m.detail,
                         fmt::join(m.luck, ",")));
    }
    void OnState(const InGame_EventTime& t, TQ::eInGameStatus s) override {
        states.push_back(s);
        stateTimes.push_back(t.gameTime);
        // The negative check keeps the time of the first entry into Play, so returning to Play
        // later adds to `states` but does not move `playTime`.
        if (s == TQ::eInGameStatus::Play && playTime < 0) playTime = t.gameTime;
        Line("state " + TQ::ToName(s));
    }
    void OnBall(const InGame_EventTime& t, int32_t n, bool replaced) override {
        balls.push_back({t.gameTime, n, replaced});
        Line(fmt::format("ball {} {}", n, replaced));
    }
    void OnMark(const InGame_EventTime&, const InGame_MarkEvent& m) override {
        marks.push_back(m);
        Line(fmt::format("mark {} {} {} {} {} {}", m.card, m.cell, m.number, m.bonus, m.points, m.score));
    }
    void OnWrongMark(const InGame_EventTime&, const InGame_WrongEvent& w) override {
        wrongMarks.push_back(w);
        Line(fmt::format("wrong_mark {} {} {}", w.card, w.cell, w.score));
    }
    void OnBingo(const InGame_EventTime&, int32_t card, int32_t lineCount, bool covered) override {
        // Only the line count is kept typed; the card and the covered flag can be checked only
        // through the text line.
        bingoLines.push_back(lineCount);
        Line(fmt::format("bingo {} {} {}", card, lineCount, covered));
    }
    void OnBingoPoints(const InGame_EventTime&, int32_t card, int32_t points, int32_t score) override {
        bingoPoints.push_back(points);
        Line(fmt::format("bingo_points {} {} {}", card, points, score));
    }
    void OnWrongBingo(const InGame_EventTime&, const InGame_WrongEvent& w) override {
        wrongBingos.push_back(w);
        Line(fmt::format("wrong_bingo {} {}", w.card, w.score));
    }
    void OnFever(const InGame_EventTime& t) override {
        feverTime = t.gameTime;
        Line("fever");
    }
    void OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) override {
        endReason = reason;
        endRemain = remain;
        endTime = t.gameTime;
        Line(fmt::format("end {} {}", ToName(reason), remain));
    }
    void OnResult(const InGame_EventTime& t, const FinalScore& s) override {
        result = s;
        resultTime = t.gameTime;
        hasResult = true;
        Line(fmt::format("result {}", s.total));
    }

    InGame_MatchInfo match;
    std::vector<TQ::eInGameStatus> states;
    std::vector<double> stateTimes;
    std::vector<Ball> balls;
    std::vector<InGame_MarkEvent> marks;
    std::vector<InGame_WrongEvent> wrongMarks, wrongBingos;
    std::vector<int32_t> bingoLines, bingoPoints;
    std::vector<std::string> lines;
    // Game times, where -1 means the event has not been reported; OnState relies on this to spot
    // the first Play.
    double matchTime = -1, playTime = -1, feverTime = -1, endTime = -1, resultTime = -1;
    // TimeOver is also the starting value, so by itself it does not show that the match ended;
    // check `endTime` for that.
    InGame_EndReason endReason = InGame_EndReason::TimeOver;
    float endRemain = -1;
    FinalScore result;
    bool hasResult = false;

    // Numbers in call order, with replaced balls included.
    std::vector<int32_t> BallNumbers() const {
        std::vector<int32_t> out;
        for (const Ball& b : balls) out.push_back(b.number);
        return out;
    }

private:
    void Line(std::string text) { lines.push_back(std::move(text)); }
};
