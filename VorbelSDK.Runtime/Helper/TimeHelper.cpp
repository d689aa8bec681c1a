/*
 * Runs named countdowns and counters on the game time of the current main loop. Register finds or
 * makes the data of a key and starts a PeriodicTick; its callback updates the running total and
 * raises either a progress report or the completion. The data owns the tick through its
 * subscription, while the tick sees the data weakly and looks the key up again each time. The
 * registry is thread-local, so a key is known only on the thread that registered it.
 */
#include "VorbelSDK.Runtime/Helper/TimeHelper.h"

#include <unordered_map>

#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"

namespace Helper {
namespace {

// Sums of frame times land a hair off whole seconds; this close to the end counts as the end.
constexpr double END_EPSILON = 1e-7;

std::unordered_map<std::string, std::shared_ptr<TimeCheckData>>& Registry() {
    thread_local std::unordered_map<std::string, std::shared_ptr<TimeCheckData>> registry;
    return registry;
}

// Calls `tick` at once and then every `interval` seconds of game time, with the time since the
// previous call. Due times follow the start, so the period does not drift with frames.
class PeriodicTick : public std::enable_shared_from_this<PeriodicTick> {
public:
    PeriodicTick(double interval, std::function<void(double)> tick)
        : _interval(interval), _tick(std::move(tick)), _loop(&platform::MainLoop::Current()) {}

    static platform::Subscription Start(double interval, std::function<void(double)> tick) {
        auto p = std::make_shared<PeriodicTick>(interval, std::move(tick));
        // Set before the first Fire, which would otherwise carry the whole clock reading as time
        // passed.
        p->_start = p->_last = p->Now();
        // The subscription holds the object strongly and the scheduled callbacks hold it weakly,
        // so the subscription is what keeps it alive between ticks.
        platform::Subscription stop([p] { p->Stop(); });
        p->Fire();
        return stop;
    }

private:
    double Now() const { return _loop->GetTime().Now(platform::TimeKind::Game); }

    void Fire() {
        if (_stopped) return;
        const double now = Now();
        const double carried = now - _last;
        _last = now;
        auto keep = shared_from_this();  // the tick may stop and drop this
        _tick(carried);
        // The tick may have called Stop; going on would schedule a timer that nobody cancels.
        if (_stopped) return;
        ++_count;
        // With a start of 10 and an interval of 1, a tick that lands at 11.03 raises the count to
        // 2, so the next is due at 12 and the delay is 0.97. An interval of zero or less makes the
        // delay zero or negative.
        const double due = _start + static_cast<double>(_count) * (_interval > 0 ? _interval : 0);
        std::weak_ptr<PeriodicTick> weak = keep;
        _timer = _loop->GetScheduler().Delay(
            due - now, platform::TimeKind::Game,
            [weak] {
                if (auto p = weak.lock()) p->Fire();
            },
            [weak] {
                if (auto p = weak.lock()) p->_loopGone = true;
            });
    }
    void Stop() {
        if (_stopped) return;
        // Set even when the timer cannot be cancelled, so that a late Fire returns at once.
        _stopped = true;
        // The raw loop pointer is followed only while it is still the current loop of this thread
        // and the flag is clear.
        if (!_loopGone && platform::MainLoop::TryCurrent() == _loop) _loop->GetScheduler().Cancel(_timer);
    }

    double _interval;
    std::function<void(double)> _tick;
    platform::MainLoop* _loop;
    double _start = 0, _last = 0;
    long _count = 0;
    platform::TimerId _timer = 0;
    bool _stopped = false, _loopGone = false;
};

}  // namespace

VorbelGames::Utility::DateTime TimeHelper::Now() {
    return VorbelGames::Utility::DateTime::Now();
}

// With exact ticks, a completeTime of 3 and an interval of 1, Remaining reports 3, 2, 1 and
// Elapsed reports 0, 1, 2; the tick after that raises the completion in place of a report.
void TimeHelper::Register(Kind kind, const std::string& key, double completeTime, const NextListener& next,
                          const CompleteListener& complete, double intervalTime, bool autoComplete) {
    if (key.empty()) return;
    auto& registry = Registry();
    std::shared_ptr<TimeCheckData> data;
    if (auto it = registry.find(key); it != registry.end()) {
        data = it->second;
        // The old tick refers to this same data and would pass the callback's registry check, so
        // it has to be stopped here.
        data->TimeCheckDisposable.Dispose();  // listeners stay; the ones passed now are not added
    } else {
        data = std::make_shared<TimeCheckData>();
        data->AddEvents(next, complete);
        // Must come before Start, whose first tick runs inside the call and returns early when the
        // key is not found.
        registry.emplace(key, data);
    }
    // Shared, so that the total survives copies of the callback and can change inside a
    // non-mutable lambda.
    auto seconds = std::make_shared<double>(kind == Kind::Remaining ? completeTime : 0.0);
    std::weak_ptr<TimeCheckData> weak = data;
    data->TimeCheckDisposable = PeriodicTick::Start(intervalTime, [=](double carried) {
        auto d = weak.lock();
        auto& reg = Registry();
        auto it = reg.find(key);
        if (!d || it == reg.end() || it->second != d) return;  // no longer registered
        bool done;
        if (kind == Kind::Remaining) {
            *seconds -= carried;
            // Without the margin a remainder of 0.00000005 would be reported, and the completion
            // would come one interval later.
            done = *seconds <= END_EPSILON;
        } else {
            *seconds += carried;
            done = completeTime <= *seconds + END_EPSILON;
        }
        if (done) {
            d->Clear();
            if (autoComplete) {
                // Looked up again because a completion listener may have changed the registry and
                // invalidated the iterator. The comparison spares new data registered under the
                // same key. Without autoComplete the entry stays, and registering the key again
                // reuses its listeners.
                auto again = reg.find(key);
                if (again != reg.end() && again->second == d) reg.erase(again);
            }
        } else {
            d->Event.RaiseNext(*seconds);
        }
    });
}

void TimeHelper::RegisterRemainingTimeEvent(const std::string& key, double completeTime,
                                            const NextListener& next, const CompleteListener& complete,
                                            double intervalTime, bool autoComplete) {
    Register(Kind::Remaining, key, completeTime, next, complete, intervalTime, autoComplete);
}

void TimeHelper::RegisterElapsedTimeEvent(const std::string& key, double completeTime,
                                          const NextListener& next, const CompleteListener& complete,
                                          double intervalTime, bool autoComplete) {
    Register(Kind::Elapsed, key, completeTime, next, complete, intervalTime, autoComplete);
}

bool TimeHelper::HasTimeCheckEvent(const std::string& key) {
    return Registry().count(key) > 0;
}

std::shared_ptr<TimeCheckData> TimeHelper::Find(const std::string& key) {
    auto& r = Registry();
    auto it = r.find(key);
    return it == r.end() ? nullptr : it->second;
}

void TimeHelper::AddTimeCheckEvent(const std::string& key, const NextListener& next,
                                   const CompleteListener& complete) {
    if (auto d = Find(key)) d->AddEvents(next, complete);
}

void TimeHelper::RemoveTimeCheckEvent(const std::string& key, const NextListener& next,
                                      const CompleteListener& complete) {
    if (auto d = Find(key)) d->RemoveEvents(next, complete);
}

void TimeHelper::Unregister(const std::string& key) {
    auto& r = Registry();
    auto it = r.find(key);
    if (it == r.end()) return;
    // Keeps the data alive past the erase. The completion is not raised.
    auto d = it->second;
    r.erase(it);
    d->TimeCheckDisposable.Dispose();
}

namespace {
void ResetTimeHelper() {
    auto gone = std::move(Registry());
    // A moved-from map has unspecified contents, so it is cleared; the registry is then empty
    // before the timers are stopped.
    Registry().clear();
    for (auto& [key, d] : gone) d->TimeCheckDisposable.Dispose();
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.TimeHelper",
                                              ResetTimeHelper};
}  // namespace

}  // namespace Helper
