#pragma once
// What a match reports while it plays, for a match event log. The in-game controller calls these
// hooks at the moment each event happens; an observer only records and must not change the game,
// draw from the random streams or call back into the controller.
//
// Every event carries `gameTime`, the loop's game time in seconds (inside a fixed step, the step's
// own time), and `sincePlay`, the game
// seconds since the match's first Play (NaN until Play has been entered; an observer that wants
// negative times for the opening events keeps them until OnState(Play) gives the reference).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_eInGameStatus.h"

struct InGame_EventTime {
    double gameTime = 0;
    double sincePlay = 0;  // NaN before the first Play
};

struct InGame_MatchInfo {
    uint64_t seed = 0;                          // the match seed the host started the match with
    std::map<std::string, std::string> params;  // the tournament's game parameters as given
    int32_t cards = 1;                          // cards in play
    float playTime = 0;                         // seconds, as applied
    float bingoBallTime = 0;                    // seconds, as applied
    std::vector<int32_t> luck;                  // luck cell list indices, as drawn
    int32_t theme = 0;                          // eThemeType value
    int32_t detail = 0;                         // detail variant of the theme
};

// Kinds of marks: a normal mark of a called number, a free mark, and the item marks.
enum class InGame_MarkKind { Normal, Free, GoldenBall, Joker, Cannon };
std::string_view ToName(InGame_MarkKind kind);  // "normal", "free", "golden_ball", "joker", "cannon"

struct InGame_MarkEvent {
    int32_t card = 0;    // card index
    int32_t cell = 0;    // list index (letter x 5 + row)
    int32_t number = 0;  // zero-based; -1 for a cell without a number
    InGame_MarkKind kind = InGame_MarkKind::Normal;
    int32_t bonus = 0;      // speed bonus points
    int32_t speedType = 0;  // 0 .. 4
    bool luck = false;      // a luck cell
    int32_t points = 0;     // what the mark added to the running score
    int32_t score = 0;      // the running score afterwards
    // A golden-ball or joker hit on a cell marked before: its points count in the running score,
    // but the cell adds nothing to the final marking total, which counts marked cells.
    bool markedBefore = false;
};

struct InGame_WrongEvent {
    int32_t card = 0;
    int32_t cell = -1;  // the pressed cell; -1 for a bingo call
    int32_t number = -1;
    int32_t points = 0;  // negative
    int32_t score = 0;   // the running score afterwards (never below 0)
};

enum class InGame_EndReason { TimeOver, Cleared, Quit };
std::string_view ToName(InGame_EndReason reason);  // "timeover", "cleared", "quit"

class InGame_MatchObserver {
public:
    virtual ~InGame_MatchObserver() = default;

    // After the set-up of the game (theme, luck cells and cards chosen).
    virtual void OnMatch(const InGame_EventTime&, const InGame_MatchInfo&) {}
    // Every accepted SetStatus.
    virtual void OnState(const InGame_EventTime&, TQ::eInGameStatus) {}
    // Every committed ball; `replaced`: the nudge towards card numbers replaced the candidate.
    virtual void OnBall(const InGame_EventTime&, int32_t /*number*/, bool /*replaced*/) {}
    virtual void OnMark(const InGame_EventTime&, const InGame_MarkEvent&) {}
    virtual void OnWrongMark(const InGame_EventTime&, const InGame_WrongEvent&) {}
    // A bingo call that claimed `lines` >= 1 lines; its points come later (OnBingoPoints).
    virtual void OnBingo(const InGame_EventTime&, int32_t /*card*/, int32_t /*lines*/, bool /*covered*/) {}
    virtual void OnBingoPoints(const InGame_EventTime&, int32_t /*card*/, int32_t /*points*/,
                               int32_t /*score*/) {}
    virtual void OnWrongBingo(const InGame_EventTime&, const InGame_WrongEvent&) {}
    virtual void OnFever(const InGame_EventTime&) {}
    virtual void OnTimeAdd(const InGame_EventTime&, float /*seconds*/) {}
    virtual void OnItemGrant(const InGame_EventTime&, int32_t /*slot*/, Game_Enum::eItemType) {}
    virtual void OnItemUse(const InGame_EventTime&, int32_t /*slot*/, Game_Enum::eItemType) {}
    // Play ended; `remain` is the remaining play time frozen at the end.
    virtual void OnEnd(const InGame_EventTime&, InGame_EndReason, float /*remain*/) {}
    // The final score at Result.
    virtual void OnResult(const InGame_EventTime&, const FinalScore&) {}
};
