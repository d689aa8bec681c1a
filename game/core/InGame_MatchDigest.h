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

// Feeds the core's state: the loop's clock and step, the state machine and its flags, the play
// clock, the ball countdown, the match data's totals and ball pool, the fever gauge, every active
// cell (number, mark, line look, luck) and the claimed lines, the called balls and the fifteen
// random streams (generator state and draw count).
void InGame_PutCoreState(platform::Sha256& sha, const InGame_MatchCore& core);
