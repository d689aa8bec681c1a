#pragma once
// The fifteen random streams of a game, one per eRandomType, and the score text format.
// Streams are PCG32 generators (platform::Pcg32) seeded at each game start from the tournament
// platform's random range, so the platform's per-match source fixes every random decision.
// Per thread, like every process-wide service.
#include <cstdint>
#include <functional>
#include <string>

#include "game/rules/Game_Enum.h"
#include "platform/core/Pcg32.h"

class TQ_Util {
public:
    using eRandomType = Game_Enum::eRandomType;
    // Where stream seeds come from: an integer in [min, max).
    using SeedSource = std::function<int32_t(int32_t min, int32_t max)>;

    static constexpr int32_t STREAM_COUNT = static_cast<int32_t>(eRandomType::MAX);

    // For i = 0 .. 14 in order: stream i is reseeded with SeedSource(1000 i, 1000 i + 100).
    // The source is called exactly 15 times.
    static void CreatRandom();

    // The next integer of stream `type` in [min, max); min when max equals min. A max below min
    // is a programming error and throws.
    static int32_t RandomRange(int32_t min, int32_t max, eRandomType type);

    // Draws taken from a stream since it was last seeded (for tests and diagnostics).
    static uint64_t DrawCount(eRandomType type);
    // The stream's generator state now (the match's state digest).
    static platform::Pcg32::State StreamState(eRandomType type);

    // The seed source of this thread; the default is the tournament platform's Random.Range.
    static void SetSeedSource(SeedSource source);

    // The number grouped by thousands with commas, no decimals ("1,234,567", "-30"). The grouping
    // is our own, never the system locale's, so every device shows the same text.
    static std::string GetThousandCommaText(int32_t value);
};
