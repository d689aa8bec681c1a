/*
 * Turns the generator's raw 32-bit draws into fractions and into scattered tap points.
 */
#include "game/bots/BotRandom.h"

namespace bots {

double BotRandom::Unit() {
    constexpr uint32_t BITS = 24;
    // Keeps the top 24 bits, so the largest result is 16777215 / 16777216, just below 1.
    return static_cast<double>(_pcg.NextUInt32() >> (32 - BITS)) / static_cast<double>(1u << BITS);
}

platform::Vector2 BotRandom::PointNear(platform::Vector2 centre, platform::Vector2 size, double share) {
    // x is drawn before y in its own statement, so a seed repeats the same points.
    const double dx = Uniform(-share, share) * size.x / 2;
    const double dy = Uniform(-share, share) * size.y / 2;
    return {centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)};
}

}  // namespace bots
