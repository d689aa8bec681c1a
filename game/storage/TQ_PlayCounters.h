#pragma once
// The play counters and the first-tutorial flag, read and written straight through the protected
// store at every access.
#include <cstdint>

class TQ_PlayCounters {
public:
    // One below the largest int, so that a raised counter can never wrap.
    static constexpr int32_t MAX_PLAY_COUNT = 2147483646;

    static int32_t PlayCount();
    static void SetPlayCount(int32_t value);
    static int32_t PlayCountForReview();
    static void SetPlayCountForReview(int32_t value);
    // True until the tutorial popup of a match has been closed once.
    static bool IsFirstTutorial();
    static void SetIsFirstTutorial(bool value);

    // Each counter up by one, but not above MAX_PLAY_COUNT; at the set-up of a match's game view.
    static void RaisePlayCounters();
};
