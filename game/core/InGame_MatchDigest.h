#pragma once
// The digests that let a match be checked: the deal (what two players of one match must both
// have been given), the ball order, and the match core's whole state at a moment.
//
// Every digest is SHA-256 over values fed as fixed-width little-endian integers and IEEE 754 bit
// patterns in the order documented in docs/replay.md, never over memory as laid out by a compiler,
// so the same match gives the same digests on every build.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/Game_Enum.h"

namespace platform {
class Sha256;
}
class InGame_MatchCore;

// The active cards' numbers as dealt (list order, -1 at the free centre), the luck cells and the
// theme; 64 lower-case hexadecimal digits.
std::string InGame_DealDigest(const InGame_MatchCore& core);
// The called balls, oldest first.
std::string InGame_BallsDigest(const std::vector<int32_t>& balls);
// The first 8 digits of a digest in two groups of four, upper case ("3F2A-9C1B"): short enough
// to read out to another player.
std::string InGame_ShortDigest(std::string_view hex);

// The one stream of the fifteen that only the views draw from, during play (the theme's background
// animation): a match on the core alone never touches it, so it counts with the play layer's state.
inline constexpr Game_Enum::eRandomType InGame_PresentationStream = Game_Enum::eRandomType::THEME_BG_ANI;
// A stream's generator state and draw count.
void InGame_PutStream(platform::Sha256& sha, Game_Enum::eRandomType type);

// Where the match is in time, counted from the frame and the fixed step of its first Play: a
// match on the core alone sets up some frames sooner than on the whole game, on the same grid.
struct InGame_PlayClock {
    long frames = 0;
    long steps = 0;
};

// Feeds the core's state: the clock (frames and fixed steps since Play, the time scale), the state machine
// and its flags, the play clock, the ball countdown, the match data's totals and ball pool, the fever gauge,
// every active cell (number, mark, line look, luck) and the claimed lines, the called balls and the fifteen
// random streams but the presentation's (generator state and draw count).
void InGame_PutCoreState(platform::Sha256& sha, const InGame_MatchCore& core, const InGame_PlayClock& clock);
