/*
 * Builds streams that do nothing until subscribed to; each subscription then has its own count or
 * timer on the main loop current at that moment.
 */
#include "platform/core/Streams.h"

#include <memory>

namespace platform {

Observable<long> Streams::EveryUpdate() {
    return Observable<long>([](Observer<long> o) {
        auto count = std::make_shared<long>(0);
        return MainLoop::Current().OnUpdate([o, count] { o.onNext((*count)++); });
    });
}

Observable<long> Streams::Timer(double seconds, TimeKind kind) {
    return Observable<long>([seconds, kind](Observer<long> o) {
        auto& sched = MainLoop::Current().GetScheduler();
        TimerId id = sched.Delay(seconds, kind, [o] {
            o.onNext(0);
            if (o.onCompleted) o.onCompleted();
        });
        auto* loop = &MainLoop::Current();
        return Subscription([loop, id] { loop->GetScheduler().Cancel(id); });
    });
}

Observable<long> Streams::Interval(double period, TimeKind kind) {
    return Observable<long>([period, kind](Observer<long> o) {
        struct State {
            TimerId id = 0;
            long count = 0;
            bool stopped = false;
        };
        auto state = std::make_shared<State>();
        auto* loop = &MainLoop::Current();
        // Each tick is scheduled from the previous due time, so the period does not drift with frames.
        auto schedule = std::make_shared<std::function<void(double)>>();
        // The function holds itself weakly, as a strong pointer would be a cycle that never frees;
        // the returned Subscription keeps it alive.
        std::weak_ptr<std::function<void(double)>> weakSchedule = schedule;
        *schedule = [o, state, loop, period, kind, weakSchedule](double due) {
            // With period 1, a tick due at 1.0 that runs at 1.02 is followed by a wait of 0.98. A
            // negative wait counts as 0 in Delay.
            double wait = due - loop->GetTime().Now(kind);
            state->id = loop->GetScheduler().Delay(wait, kind, [o, state, due, period, weakSchedule] {
                // A dispose inside onNext cannot cancel the call already running, and one more
                // tick may still get scheduled; it ends here.
                if (state->stopped) return;
                o.onNext(state->count++);
                if (auto s = weakSchedule.lock()) (*s)(due + period);
            });
        };
        (*schedule)(loop->GetTime().Now(kind) + period);
        return Subscription([state, loop, schedule] {
            state->stopped = true;
            loop->GetScheduler().Cancel(state->id);
        });
    });
}

}  // namespace platform
