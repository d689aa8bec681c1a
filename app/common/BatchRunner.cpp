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

MatchOutcome PlayGuarded(const PlayMatchFn& play, uint64_t seed) {
    try {
        MatchOutcome outcome = play(seed);
        outcome.seed = seed;
        return outcome;
    } catch (const std::exception& e) {
        MatchOutcome failed;
        failed.seed = seed;
        failed.error = e.what();
        return failed;
    }
}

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

BatchResult RunBatch(uint64_t firstSeed, long count, int threads, const PlayMatchFn& play) {
    if (count < 0) throw std::invalid_argument("RunBatch: negative match count");
    BatchResult result;
    result.firstSeed = firstSeed;
    result.threads = ThreadCount(count, threads);
    result.outcomes.resize(static_cast<size_t>(count));

    std::atomic<long> next{0};
    auto worker = [&] {
        for (long i = next.fetch_add(1); i < count; i = next.fetch_add(1))
            result.outcomes[static_cast<size_t>(i)] = PlayGuarded(play, firstSeed + static_cast<uint64_t>(i));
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
