#pragma once
// A whole match on a headless loop (a manual clock advanced by 1/60 s a frame, never sleeping):
// what bingo-sim plays once or in batches, and what the tests and benchmarks play.
#include <filesystem>
#include <functional>
#include <optional>

#include "app/common/MatchOutcome.h"
#include "app/common/MatchSession.h"

namespace app {

struct HeadlessMatchSetup {
    SessionSetup session;
    // The device store's folder; none: a fresh store in memory (a new player).
    std::optional<std::filesystem::path> dataFolder;
    // A match that has not handed control back by then counts as stuck.
    long maxFrames = DEFAULT_MAX_FRAMES;
    // Stop early, after this many frames, without counting the match as stuck (--frames).
    std::optional<long> stopAfterFrames;
    // What this run adds to the thread's services (a screen size, sprite metrics), installed once
    // they have been reset and before the match is built.
    std::function<void()> prepareThread;

    static constexpr long DEFAULT_MAX_FRAMES = 60L * 60 * 30;
};

// Called after every frame with the session (screenshots, probes); return false to stop.
using FrameProbe = std::function<bool(MatchSession& session)>;

// Prepares this thread's services, plays the match and returns how it went.
MatchOutcome PlayHeadlessMatch(const HeadlessMatchSetup& setup, const FrameProbe& probe = {});

}  // namespace app
