/*
 * Maps the kinds of marks and the reasons a match ends to fixed lower-case words. Neither switch
 * has a default case, so a value outside the named enumerators reaches the final return and yields
 * an empty view.
 */
#include "game/core/InGame_MatchObserver.h"

std::string_view ToName(InGame_MarkKind kind) {
    switch (kind) {
        case InGame_MarkKind::Normal:
            return "normal";
        case InGame_MarkKind::Free:
            return "free";
        case InGame_MarkKind::GoldenBall:
            return "golden_ball";
        case InGame_MarkKind::Joker:
            return "joker";
        case InGame_MarkKind::Cannon:
            return "cannon";
    }
    return "";
}

std::string_view ToName(InGame_EndReason reason) {
    switch (reason) {
        case InGame_EndReason::TimeOver:
            return "timeover";
        case InGame_EndReason::Cleared:
            return "cleared";
        case InGame_EndReason::Quit:
            return "quit";
    }
    return "";
}
