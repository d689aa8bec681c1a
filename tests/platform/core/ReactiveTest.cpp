/*
 * Exercises the event plumbing: subjects push values through chained operators to subscribers, and
 * streams do the same from the main loop's frames and time. The message broker picks receivers by
 * the type of the message, and the container finds services by type and id. A subscription object
 * owns its connection, so the tests keep each one in a variable for as long as it should receive.
 */
#include "platform/core/DiContainer.h"
#include "platform/core/MessageBroker.h"
#include "platform/core/Streams.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(Subject, OperatorsFilterAndEndTheirSubscriptions) {
    Subject<int> s;
    std::vector<int> got;
    bool completed = false;
    auto sub = s.AsObservable()
                   .Where([](int v) { return v % 2 == 0; })
                   .Select([](int v) { return v * 10; })
                   .DistinctUntilChanged()
                   .Take(3)
                   .Subscribe([&](int v) { got.push_back(v); }, [&] { completed = true; });
    // Where leaves 2, 2, 4, 6, 8, 10, Select makes them 20, 20, 40, 60 and so on, and the repeated
    // 20 is dropped. The third value, 60, completes Take, which also detaches the chain from the
    // subject.
    for (int v : {1, 2, 2, 3, 4, 6, 8, 10}) s.OnNext(v);
    EXPECT_EQ(got, (std::vector<int>{20, 40, 60}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(s.HasObservers());
}

TEST(Subject, TakeUntilStopsOnTheOtherStreamsFirstItem) {
    Subject<int> values;
    Subject<Unit> popped;
    std::vector<int> got;
    int completed = 0;
    auto sub = values.AsObservable()
                   .TakeUntil(popped.AsObservable())
                   .Subscribe([&](int v) { got.push_back(v); }, [&] { ++completed; });
    values.OnNext(1);
    popped.OnNext({});
    values.OnNext(2);
    // The stream has already ended, so a second pop must not complete it again.
    popped.OnNext({});
    EXPECT_EQ(got, std::vector<int>{1});
    EXPECT_EQ(completed, 1);
}

TEST(Subject, DisposedSubscriptionsAndSubjectsTakeNothingMore) {
    Subject<int> s;
    int a = 0, b = 0;
    Subscription sa = s.Subscribe([&](int) { ++a; });
    {
        // This subscription ends with the block, so it sees the first value only.
        Subscription sb = s.Subscribe([&](int) { ++b; });
        s.OnNext(1);
    }
    s.OnNext(2);
    s.Dispose();
    s.OnNext(3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // Subscribing to a disposed subject is allowed but gives a subscription that is already
    // inactive.
    EXPECT_FALSE(s.Subscribe([](int) {}).IsActive());
}

TEST(Streams, EveryUpdateTimerAndIntervalFollowTheLoop) {
    HeadlessLoop h;
    std::vector<long> frames, ticks;
    int timer = 0;
    auto a = Streams::EveryUpdate().Take(3).Subscribe([&](long n) { frames.push_back(n); });
    auto b = Streams::Timer(0.5).Subscribe([&](long) { ++timer; });
    auto c = Streams::Interval(0.25).Subscribe([&](long n) { ticks.push_back(n); });
    // Sixty frames make one second, so the interval fires at 0.25, 0.5, 0.75 and 1.0 s, the last
    // on the final frame.
    h.Step(60);
    EXPECT_EQ(frames, (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2, 3}));
    c.Dispose();
    h.Step(60);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST(MessageBroker, DeliversByType) {
    struct Ping {
        int n;
    };
    auto& broker = MessageBroker::Default();
    std::vector<int> got;
    auto sub = broker.Receive<Ping>().Subscribe([&](const Ping& p) { got.push_back(p.n); });
    broker.Publish(Ping{1});
    broker.Publish(42);  // nobody listens to ints
    broker.Publish(Ping{2});
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    // The default broker is shared, so it is emptied before the next user.
    broker.Clear();
}

namespace {
struct Service {
    int value = 3;
};
// Instantiate passes its arguments to the constructor and then calls Inject with the container, so
// the services are not available while constructing.
struct Consumer {
    int seen = 0;
    std::string tag;
    explicit Consumer(std::string t) : tag(std::move(t)) {}
    void Inject(DiContainer& c) { seen = c.Resolve<Service>().value + c.Resolve<Service>("other").value; }
};
}  // namespace

TEST(DiContainer, ResolvesByTypeAndIdThroughParentsAndInjectsOnInstantiate) {
    DiContainer project;
    auto service = std::make_shared<Service>();
    project.BindInstance(service);
    DiContainer scene(&project);
    Service other{10};
    scene.BindInstance(other, "other");
    auto consumer = scene.Instantiate<Consumer>("x");
    // The unnamed service comes from the parent and the named one from the scene: 3 + 10.
    EXPECT_EQ(consumer->seen, 13);
    EXPECT_EQ(consumer->tag, "x");
    // Lookups go from child to parent, never down, so the project doesn't see the scene's binding.
    EXPECT_FALSE(project.HasBinding<Service>("other"));
    EXPECT_THROW(project.Resolve<Consumer>(), std::runtime_error);
}
