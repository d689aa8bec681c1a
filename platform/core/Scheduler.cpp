#include "platform/core/Scheduler.h"

#include <limits>
#include <utility>

namespace platform {
namespace {
constexpr double kDueTolerance = Scheduler::DUE_TOLERANCE;
}  // namespace

TimerId Scheduler::Add(Call call) {
    TimerId id = _nextId++;
    _calls.emplace(id, std::move(call));
    return id;
}

TimerId Scheduler::Delay(double seconds, TimeKind kind, std::function<void()> fn,
                         std::function<void()> onAbandon) {
    TimerId id = Add({std::move(fn), std::move(onAbandon), {}});
    double at = _time.Now(kind) + (seconds > 0 ? seconds : 0);
    (kind == TimeKind::Game ? _gameHeap : _realHeap).push({at, id});
    return id;
}

TimerId Scheduler::Post(std::function<void()> fn, std::function<void()> onAbandon) {
    TimerId id = Add({std::move(fn), std::move(onAbandon), {}});
    _posts.push_back(id);
    return id;
}

TimerId Scheduler::WaitUntil(std::function<bool()> done, std::function<void()> fn,
                             std::function<void()> onAbandon) {
    TimerId id = Add({std::move(fn), std::move(onAbandon), std::move(done)});
    _conditions.push_back(id);
    return id;
}

bool Scheduler::Cancel(TimerId id) {
    return _calls.erase(id) > 0;
}

void Scheduler::RunCall(TimerId id) {
    auto it = _calls.find(id);
    if (it == _calls.end()) return;
    auto fn = std::move(it->second.fn);
    _calls.erase(it);
    if (fn) fn();
}

void Scheduler::RunDue(Heap& heap, double now, TimerId firstNew) {
    std::vector<Due> later;  // added during this run: their first chance is the next frame
    while (!heap.empty() && heap.top().at <= now + kDueTolerance) {
        Due d = heap.top();
        heap.pop();
        if (d.id >= firstNew) {
            later.push_back(d);
            continue;
        }
        RunCall(d.id);
    }
    for (auto& d : later) heap.push(d);
}

bool Scheduler::AnythingDue() const {
    if (!_posts.empty() || !_conditions.empty()) return true;
    if (!_gameHeap.empty() && _gameHeap.top().at <= _time.time + kDueTolerance) return true;
    return !_realHeap.empty() && _realHeap.top().at <= _time.unscaledTime + kDueTolerance;
}

double Scheduler::NextDue(TimeKind kind) const {
    const Heap& heap = kind == TimeKind::Game ? _gameHeap : _realHeap;
    return heap.empty() ? std::numeric_limits<double>::infinity() : heap.top().at;
}

void Scheduler::Run() {
    // Most frames have delays waiting and nothing due: skip the lists' shuffling then.
    if (!AnythingDue()) return;
    const TimerId firstNew = _nextId;
    RunDue(_gameHeap, _time.time, firstNew);
    RunDue(_realHeap, _time.unscaledTime, firstNew);

    // The lists taken for the run trade places with spare ones, so that no frame allocates; a run
    // nested in a call finds the spares taken and starts with empty ones.
    std::vector<TimerId> posts = std::move(_sparePosts);
    posts.clear();
    posts.swap(_posts);
    for (TimerId id : posts) {
        if (id >= firstNew)
            _posts.push_back(id);
        else
            RunCall(id);
    }
    _sparePosts = std::move(posts);

    std::vector<TimerId> conditions = std::move(_spareConditions);
    conditions.clear();
    conditions.swap(_conditions);
    std::vector<TimerId> keep = std::move(_spareKeep);
    keep.clear();
    for (TimerId id : conditions) {
        auto it = _calls.find(id);
        if (it == _calls.end()) continue;
        if (id >= firstNew || !it->second.condition()) {
            keep.push_back(id);
            continue;
        }
        RunCall(id);
    }
    // Conditions added while polling were appended to _conditions; keep the earlier ones first.
    keep.insert(keep.end(), _conditions.begin(), _conditions.end());
    _conditions.swap(keep);
    _spareKeep = std::move(keep);
    _spareConditions = std::move(conditions);
}

void Scheduler::Shutdown() {
    _shuttingDown = true;
    // Abandoned coroutines may register new waits while they unwind; repeat until none is left.
    for (int round = 0; round < 1000 && !_calls.empty(); ++round) {
        auto calls = std::move(_calls);
        _calls.clear();
        _gameHeap = {};
        _realHeap = {};
        _posts.clear();
        _conditions.clear();
        for (auto& [id, call] : calls)
            if (call.onAbandon) call.onAbandon();
    }
    _calls.clear();
    _shuttingDown = false;
}

}  // namespace platform
