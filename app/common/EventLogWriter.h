#pragma once
// The match event log: one JSON object per line, each with "t" (game seconds since the match's
// first Play, negative before it) and "ev" first, then the event's own members in a fixed order.
// The writer only formats what it is handed; it never reads the game.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/AppOptions.h"
#include "game/rules/TQ_Score.h"

namespace app {

enum class MarkKind { Normal, Free, Golden, Joker, Cannon };
std::string_view ToName(MarkKind kind);

struct MatchRecord {
    uint64_t seed = 0;
    GameParamList params;                        // as given
    std::vector<std::array<int32_t, 25>> cards;  // active cards, list order, zero-based, -1 at the centre
    std::vector<int32_t> luck;                   // list indices of the luck cells
    std::string theme;                           // the theme's name
    int32_t detail = 0;
};

struct MarkRecord {
    int32_t card = 0;
    int32_t cell = 0;  // list index
    int32_t n = 0;     // the cell's number, zero-based
    MarkKind kind = MarkKind::Normal;
    int32_t bonus = 0;
    int32_t speedType = 0;
    bool luck = false;
    int32_t points = 0;
    int32_t score = 0;          // playScore after the event (after the whole pick for the item kinds)
    bool markedBefore = false;  // a golden-ball or joker hit on a marked cell: no marking total
};

// What checks a match: the build that played it, the deal's digest and its short form shown on
// screen, and who played (the bot's name, or "you" in the window).
struct ReceiptRecord {
    std::string version;
    std::string deal;  // SHA-256 of the deal, 64 hexadecimal digits
    std::string code;  // its first 8 digits, "3F2A-9C1B"
    std::string player;
};

// One command as the input module dispatched it: the frame and the fixed step count at that moment
// (the next fixed step is the first to see it), the event, and what it pressed.
struct InputRecord {
    long frame = 0;
    long step = 0;
    std::string type;  // down, move, up, cancel, back, app_pause, app_resume
    int pointer = 0;
    float x = 0;
    float y = 0;
    bool hasPoint = false;
    std::string target;  // empty: nothing the game names (a bare screen point)
    int32_t card = -1;   // cell, bingo
    int32_t index = -1;  // cell: list index; item: slot; pick: the ball's number
};

// The state digests at a moment: the match core's, and with the whole game the play layer's too.
struct HashRecord {
    std::string core;  // 64 hexadecimal digits; per-second lines print the first 16
    std::string play;  // empty on the core alone
    bool end = false;
};

class EventLogWriter {
public:
    explicit EventLogWriter(std::ostream& out) : _out(out) {}

    void Match(double t, const MatchRecord& match);
    void State(double t, std::string_view state);
    void Ball(double t, int32_t n, bool replaced);
    void Mark(double t, const MarkRecord& mark);
    void WrongMark(double t, int32_t card, int32_t cell, int32_t n, int32_t points, int32_t score);
    void Bingo(double t, int32_t card, const std::vector<int32_t>& lines, bool covered);
    void BingoPoints(double t, int32_t card, int32_t points, int32_t score);
    void WrongBingo(double t, int32_t card, int32_t points, int32_t score);
    void Fever(double t);
    void Submit(double t, int32_t attempt, bool ok);
    void Fallback(double t);
    void TimeAdd(double t, int32_t seconds);
    void ItemGrant(double t, int32_t slot, std::string_view item);
    void ItemUse(double t, int32_t slot, std::string_view item);
    void End(double t, std::string_view reason, float remain);
    void Result(double t, const FinalScore& score);
    void Receipt(double t, const ReceiptRecord& receipt);
    void Input(double t, const InputRecord& input);
    void Hash(double t, const HashRecord& hash);
    void Balls(double t, int32_t count, const std::string& digest);

    // Hexadecimal digits of a per-second state digest (64 bits); the end's keeps all 64.
    static constexpr size_t SECOND_HASH_DIGITS = 16;

    long Lines() const { return _lines; }
    // False once a write failed (disk full, closed pipe).
    bool Good() const { return static_cast<bool>(_out); }
    void Flush() { _out.flush(); }

    // "t" as written: rounded to the microsecond, so frame sums print as the times they stand for.
    static double RoundTime(double t);
    // A single-precision value as the double with the float's shortest decimal digits (12.34, not
    // 12.340000152587891).
    static double ShortestFloat(float value);

private:
    void WriteLine(const std::string& line);

    std::ostream& _out;
    long _lines = 0;
};

}  // namespace app
