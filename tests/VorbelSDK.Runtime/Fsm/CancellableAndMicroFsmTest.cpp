#include <gtest/gtest.h>

#include "FsmTestSupport.h"
#include "VorbelSDK.Runtime/Fsm/CancellableAsyncFsm.h"
#include "VorbelSDK.Runtime/Fsm/MicroFsm.h"
#include "platform/core/Awaitables.h"

using namespace VorbelGames::Fsm;
using namespace platform;
using fsm_test::LogCapture;

namespace {
// States that are lambda coroutines would refer to their closure, which lives in the machine's
// table; these lambdas only hand over to member coroutines, whose frames hold what they need.
class Door : public CancellableAsyncFsm {
public:
    std::vector<std::string> entered;
    long lastEnteredFrame = -1;
    std::shared_ptr<bool> openCancelled = std::make_shared<bool>(false);
    explicit Door(HeadlessLoop& h) : CancellableAsyncFsm("Door"), _h(h) {
        RegisterIdle();
        RegisterState("Open",
                      [this](CancellationToken token) { return Open(std::move(token), openCancelled); });
        RegisterState("Close", [this](CancellationToken) -> Task<void> {
            Note("Close");
            co_return;
        });
    }
    // After a cancelled wait the machine may be gone: only the frame's own `cancelled` is touched.
    Task<void> Open(CancellationToken token, std::shared_ptr<bool> cancelled) {
        Note("Open");
        try {
            while (IsExecuteState()) co_await NextFrame(token);
        } catch (const OperationCanceledException&) {
            *cancelled = true;
            throw;
        }
    }
    void Note(const std::string& s) {
        entered.push_back(s);
        lastEnteredFrame = _h.Loop().GetTime().frameCount;
    }

private:
    HeadlessLoop& _h;
};
}  // namespace

TEST(CancellableAsyncFsm, StartsStopsAndLogsWithItsName) {
    HeadlessLoop h;
    LogCapture log;
    Door d(h);
    d.StartFsm("Open");
    EXPECT_TRUE(log.Has("[V] [CancellableAsyncFsm] Door StartFsm Open"));
    EXPECT_TRUE(log.Has("[V] [CancellableAsyncFsm] Door FsmMain"));
    EXPECT_EQ(log.Count("[V] [AsyncFsm] Enter"), 0);  // LogPrint is off by default
    d.ChangeState("Open");                            // already current: nothing changes
    h.Step(3);
    EXPECT_EQ(d.entered, std::vector<std::string>{"Open"});
    d.ChangeState("Close");
    h.Step(1);
    EXPECT_EQ(d.entered, (std::vector<std::string>{"Open"}));  // one frame's wait after each state
    h.Step(1);
    EXPECT_EQ(d.entered, (std::vector<std::string>{"Open", "Close"}));
    EXPECT_EQ(d.GetCurrentState(), "Close");
    h.Step(3);
    EXPECT_EQ(d.GetCurrentState(), "");  // ended without a next state: idle
    d.ChangeState("Close");              // the last state may be asked for again
    h.Step(2);
    EXPECT_EQ(d.entered.back(), "Close");

    d.LogPrint = true;
    d.ChangeState("Open");
    h.Step(2);
    EXPECT_TRUE(log.Has("[V] [AsyncFsm] Enter : Open"));
    d.StopFsm();
    EXPECT_TRUE(log.Has("[V] [CancellableAsyncFsm] Door StopFsm"));
    h.Step(2);
    EXPECT_TRUE(*d.openCancelled);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_THROW(d.ChangeState("Jam"), std::invalid_argument);
}

TEST(CancellableAsyncFsm, RestartingCancelsTheOldRunAndDestructionStopsIt) {
    HeadlessLoop h;
    LogCapture log;
    auto d = std::make_unique<Door>(h);
    d->StartFsm("Open");
    h.Step(2);
    d->StartFsm("Close");
    h.Step(2);
    EXPECT_TRUE(*d->openCancelled);
    EXPECT_EQ(d->entered, (std::vector<std::string>{"Open", "Close"}));
    d->ChangeState("Open");
    h.Step(2);
    auto cancelled = d->openCancelled;
    *cancelled = false;
    d.reset();
    EXPECT_TRUE(log.Has("[V] [CancellableAsyncFsm] Door StopFsm"));
    h.Step(3);  // the state unwinds as cancelled without touching the destroyed machine
    EXPECT_TRUE(*cancelled);
}

TEST(MicroFsm, ChangesStopTheRunningRoutine) {
    HeadlessLoop h;
    LogCapture log;
    MicroFsm fsm;
    std::vector<std::string> events;
    auto routine = [&](std::string name) {
        return [&events, name](CancellationToken token) -> Task<void> {
            events.push_back(name + " start");
            try {
                while (true) co_await NextFrame(token);
            } catch (const OperationCanceledException&) {
                events.push_back(name + " stopped");
            }
        };
    };
    fsm.RegisterState("A", routine("A"));
    fsm.RegisterState("B", routine("B"));
    EXPECT_FALSE(fsm.IsCurrentState("A"));
    EXPECT_FALSE(fsm.IsCurrentState(""));
    fsm.ChangeState("A");
    EXPECT_TRUE(fsm.IsCurrentState("A"));
    EXPECT_TRUE(log.Has("[V] [MicroFsm] change A"));
    h.Step(2);
    fsm.ChangeState("B");
    h.Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"A start", "B start", "A stopped"}));
    EXPECT_THROW(fsm.ChangeState("C"), std::out_of_range);
    EXPECT_EQ(fsm.CurrentStateName, "C");  // recorded before the lookup failed
    h.Step(1);
    EXPECT_EQ(events.back(), "B stopped");
    fsm.Stop();  // nothing left to stop
    EXPECT_FALSE(fsm.IsRunning());
}
