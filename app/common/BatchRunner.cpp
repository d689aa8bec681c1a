/*
 * Runs numbered jobs on a pool of threads and gathers one outcome per job, with the wall and CPU
 * time of the whole run. RunBatch only turns a job number into a seed and hands over to RunJobs,
 * where the work is done. The workers share two atomic counters and a vector sized before they
 * start, so no lock is needed here.
 */
#include "app/common/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <thread>

namespace app {

namespace {

// Turns a std::exception from one job into an outcome carrying its text, so the worker goes on to
// the next job.
MatchOutcome PlayGuarded(const PlayJobFn& play, long job) {
    try {
        return play(job);
    } catch (const std::exception& e) {
        MatchOutcome failed;
        failed.error = e.what();
        return failed;
    }
}

// Asking for 8 threads with 3 jobs gives 3, and a count of 0 still gives 1. The inner max covers
// hardware_concurrency() returning 0 when it cannot tell.
int ThreadCount(long count, int threads) {
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int>(std::min<long>(threads, std::max(1L, count)));
}

}  // namespace

double ProcessCpuSeconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

BatchResult RunBatch(uint64_t firstSeed, long count, int threads, const PlayMatchFn& play,
                     const BatchProgressFn& progress) {
    BatchResult result = RunJobs(
        count, threads, [&](long job) { return play(firstSeed + static_cast<uint64_t>(job)); }, progress);
    result.firstSeed = firstSeed;
    // Also the seed of a match that threw.
    for (size_t i = 0; i < result.outcomes.size(); ++i) result.outcomes[i].seed = firstSeed + i;
    return result;
}

BatchResult RunJobs(long count, int threads, const PlayJobFn& play, const BatchProgressFn& progress) {
    // Must come before the resize, where a negative count cast to size_t would become enormous.
    if (count < 0) throw std::invalid_argument("RunBatch: negative match count");
    BatchResult result;
    result.threads = ThreadCount(count, threads);
    result.outcomes.resize(static_cast<size_t>(count));

    std::atomic<long> next{0};
    std::atomic<long> done{0};
    auto worker = [&] {
        for (long i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            // fetch_add hands out each index once, so no two workers write the same element.
            result.outcomes[static_cast<size_t>(i)] = PlayGuarded(play, i);
            const long finished = done.fetch_add(1) + 1;
            if (progress) progress(finished, count);
        }
    };

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    if (result.threads == 1) {
        worker();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(static_cast<size_t>(result.threads));
        for (int t = 0; t < result.threads; ++t) pool.emplace_back(worker);
        for (auto& thread : pool) thread.join();
    }
    result.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace app
