#pragma once
// Plays seeds S ... S+N-1 on T threads. Each match runs whole on one thread (every process-wide
// service of the application is per thread), threads take the next seed as they finish one, and
// the outcomes come back in seed order whatever the scheduling.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/common/MatchOutcome.h"

namespace app {

// Plays one match on the calling thread; a failure may be thrown or reported in the outcome.
using PlayMatchFn = std::function<MatchOutcome(uint64_t seed)>;

struct BatchResult {
    uint64_t firstSeed = 0;
    int threads = 0;
    std::vector<MatchOutcome> outcomes;  // index i: seed firstSeed + i
    double wallSeconds = 0;
    double cpuSeconds = 0;  // of the whole process while the batch ran
};

// Called by the worker that finished a match, with the number finished so far (from any thread).
using BatchProgressFn = std::function<void(long done, long count)>;

// threads 0: one per hardware thread. Never more threads than matches.
BatchResult RunBatch(uint64_t firstSeed, long count, int threads, const PlayMatchFn& play,
                     const BatchProgressFn& progress = {});

// Plays jobs 0 ... count-1, each one whole match, on the same pool; outcomes come back in job order
// (the outcome's seed is whatever the job's match reported). firstSeed of the result is 0.
using PlayJobFn = std::function<MatchOutcome(long job)>;
BatchResult RunJobs(long count, int threads, const PlayJobFn& play, const BatchProgressFn& progress = {});

// CPU seconds the process has used so far.
double ProcessCpuSeconds();

}  // namespace app
