#pragma once
// A bot's own randomness: a PCG32 generator on a sequence of its own, seeded by the bot seed. It
// never touches the game's streams, so whatever a bot does, a match seed deals the same game.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Pcg32.h"

namespace bots {

class BotRandom {
public:
    static constexpr uint64_t BOT_SEQUENCE = 0x5851F42D4C957F2Dull;

    explicit BotRandom(uint64_t seed) : _pcg(platform::Pcg32::FromSeed(seed, BOT_SEQUENCE)) {}

    // An integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max) { return _pcg.Range(min, max); }
    // Uniform in [0, 1) with 24 bits, exactly representable as a float.
    double Unit();
    double Uniform(double min, double max) { return min + (max - min) * Unit(); }
    bool Chance(double probability) { return Unit() < probability; }
    // A point in the box of `size` around `centre`, within `share` of the half-size on each axis.
    platform::Vector2 PointNear(platform::Vector2 centre, platform::Vector2 size, double share);

private:
    platform::Pcg32 _pcg;
};

}  // namespace bots
