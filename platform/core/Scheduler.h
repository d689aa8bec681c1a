#pragma once
// Delayed calls on game or real time, next-tick posts and polled conditions, run once per frame by
// the main loop. Work added while the scheduler runs first runs on the next frame.
#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/core/Time.h"

namespace platform {

using TimerId = uint64_t;

class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : _time(time) {}
    ~Scheduler() { Shutdown(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls fn once `seconds` of game or real time have passed. `onAbandon`, when given, runs instead
    // if the scheduler shuts down first (suspended coroutines use it to unwind as cancelled).
    TimerId Delay(double seconds, TimeKind kind, std::function<void()> fn,
                  std::function<void()> onAbandon = {});
    // Calls fn on the scheduler phase of the next frame.
    TimerId Post(std::function<void()> fn, std::function<void()> onAbandon = {});
    // Polls `done` every frame from the next one; calls fn once it returns true.
    TimerId WaitUntil(std::function<bool()> done, std::function<void()> fn,
                      std::function<void()> onAbandon = {});
    // Forgets a pending call; false when it already ran or was never there.
    bool Cancel(TimerId id);

    // One frame's work: due delays in due order, then posts, then conditions.
    void Run();
    // Abandons everything pending (calling each onAbandon) until nothing is left.
    void Shutdown();
    bool IsShuttingDown() const { return _shuttingDown; }
    size_t PendingCount() const { return _calls.size(); }

    // For a driver that jumps over frames with nothing due: whether the next run has posts or
    // conditions, the earliest time a delay of `kind` waits for (infinity when none), and whether
    // a delay waiting for `at` is due at `now`.
    bool HasPostsOrConditions() const { return !_posts.empty() || !_conditions.empty(); }
    double NextDue(TimeKind kind) const;
    // Sums of frame deltas carry rounding error; a delay due within this much has come due.
    static bool IsDue(double at, double now) { return at <= now + DUE_TOLERANCE; }
    static constexpr double DUE_TOLERANCE = 1e-9;

private:
    struct Call {
        std::function<void()> fn;
        std::function<void()> onAbandon;
        std::function<bool()> condition;  // only for WaitUntil
    };
    struct Due {
        double at;
        TimerId id;
        bool operator>(const Due& o) const { return at != o.at ? at > o.at : id > o.id; }
    };
    using Heap = std::priority_queue<Due, std::vector<Due>, std::greater<>>;

    TimerId Add(Call call);
    bool AnythingDue() const;
    void RunDue(Heap& heap, double now, TimerId firstNew);
    void RunCall(TimerId id);

    const TimeState& _time;
    std::unordered_map<TimerId, Call> _calls;
    Heap _gameHeap, _realHeap;
    std::vector<TimerId> _posts, _conditions;
    std::vector<TimerId> _sparePosts, _spareConditions, _spareKeep;  // Run's lists between frames
    TimerId _nextId = 1;
    bool _shuttingDown = false;
};

}  // namespace platform
