/*
 * Drives RoutineFsm and AsyncFsm frame by frame on a headless loop and checks which states run, in
 * what order, and what is logged or reported. Walker and Guard append to entered as a state
 * starts, so that list is the record of what really ran, while GetCurrentState and GetNextState
 * show the machine's own view. A request made between steps takes effect when the loop is stepped
 * and the running state sees IsExecuteState turn false. The loop is declared before the machine in
 * each test, so it outlives it.
 */
#include <gtest/gtest.h>

#include "FsmTestSupport.h"
#include "VorbelSDK.Runtime/Fsm/AsyncFsm.h"
#include "VorbelSDK.Runtime/Fsm/RoutineFsm.h"
#include "platform/core/Awaitables.h"

using namespace VorbelGames::Fsm;
using namespace platform;
using fsm_test::FailureHook;
using fsm_test::LogCapture;

namespace {
// A routine machine with three states: Walk and Run wait while IsExecuteState holds, Stop ends at
// once without asking for a next state, Fail throws.
class Walker : public RoutineFsm {
public:
    std::vector<std::string> entered;
    Walker() {
        RegisterState("Walk", &Walker::Walk);
        RegisterState("Run", &Walker::Run);
        RegisterState("Stop", [this]() -> Task<void> {
            entered.push_back("Stop");
            co_return;
        });
        RegisterState("Fail", [this]() -> Task<void> {
            entered.push_back("Fail");
            co_await NextFrame(DestroyToken());
            throw std::runtime_error("state failed");
        });
        RegisterState("Walk", [this]() -> Task<void> {  // a second "Walk": the first one stays
            entered.push_back("other Walk");
            co_return;
        });
    }
    using RoutineFsm::ChangeState;
    // Asks for the state by its member function instead of its name; it has to land on the same
    // table entry as "Run".
    void GoRun() { ChangeState(&Walker::Run); }
    // Walk and Run are plain functions that pass on the task of Hold, so the one coroutine frame
    // belongs to Hold.
    Task<void> Walk() { return Hold("Walk"); }
    Task<void> Run() { return Hold("Run"); }

private:
    // The name is taken by value, so the frame owns it across the waits.
    Task<void> Hold(std::string name) {
        entered.push_back(name);
        // The token is copied into the frame before the first wait. If the machine is destroyed,
        // the wait throws and the loop is left before IsExecuteState could be called on a dead
        // object.
        auto token = DestroyToken();
        while (IsExecuteState()) co_await NextFrame(token);
    }
};

class Guard : public AsyncFsm {
public:
    std::vector<std::string> entered;
    Guard() {
        RegisterState("Alert", [this]() -> Task<void> {
            entered.push_back("Alert");
            auto token = DestroyToken();
            while (IsExecuteState()) co_await NextFrame(token);
        });
    }
};
}  // namespace

// Covers replacing a request, re-entering the current state and switching the log off.
TEST(RoutineFsm, RunsStatesInTurnAndLogsEnterAndExit) {
    HeadlessLoop h;
    LogCapture log;
    Walker w;
    w.StartFsm("Walk");
    EXPECT_EQ(w.GetCurrentState(), "Walk");
    h.Step(3);
    // Stop is overwritten before the loop gets a step, so it never shows up in entered.
    w.ChangeState("Stop");
    w.ChangeState("Run");  // the later request wins
    h.Step(2);
    EXPECT_EQ(w.GetCurrentState(), "Run");
    // Run is already current, yet asking for it again ends it and enters it anew, which gives the
    // second "Run" in the list below.
    w.GoRun();  // by member function
    h.Step(2);
    EXPECT_EQ(w.entered, (std::vector<std::string>{"Walk", "Run", "Run"}));
    EXPECT_TRUE(log.Has("[V] [RoutineFsm] Enter : Walk"));
    EXPECT_TRUE(log.Has("[V] [RoutineFsm] Exit : Walk"));
    w.IsLog = false;
    w.SetFsmName("Walker");
    w.ChangeState("Walk");
    h.Step(2);
    // Run exits and Walk starts after the rename, so lines tagged with the new name would appear
    // here if IsLog were ignored.
    EXPECT_EQ(log.Count("[V] [Walker]"), 0);
    EXPECT_EQ(w.GetCurrentState(), "Walk");
}

TEST(RoutineFsm, AnUnknownStateFailsAtOnceAndChangesNothing) {
    HeadlessLoop h;
    Walker w;
    w.StartFsm("Walk");
    w.ChangeState("Run");
    try {
        w.ChangeState("Fly");
        FAIL() << "no failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Fly가 존재하지 않습니다.");
    }
    // The name is looked up before the pending request is replaced, so the earlier "Run" survives
    // the failed call.
    EXPECT_EQ(w.GetNextState(), "Run");
    EXPECT_THROW(w.StartFsm("Fly"), std::invalid_argument);
}

TEST(RoutineFsm, AStateEndingWithoutANextStateLeavesTheMachineIdleUntilAsked) {
    HeadlessLoop h;
    LogCapture log;
    Walker w;
    w.StartFsm("Stop");
    h.Step(5);
    EXPECT_EQ(w.GetCurrentState(), "");
    // Idle is not stopped: the loop keeps running with an empty state name and can pick up a later
    // request without another StartFsm.
    EXPECT_TRUE(w.IsLoopActive());
    EXPECT_EQ(log.Count("[V] [RoutineFsm] Enter : "), 1);  // the empty name is never entered
    w.ChangeState("Walk");
    h.Step(2);
    EXPECT_EQ(w.GetCurrentState(), "Walk");
    EXPECT_EQ(w.entered, (std::vector<std::string>{"Stop", "Walk"}));
}

TEST(RoutineFsm, DisablingStopsAfterTheRunningStateAndStartFsmRunsAgain) {
    HeadlessLoop h;
    Walker w;
    w.StartFsm("Walk");
    h.Step(2);
    w.OnDisable();
    w.ChangeState("Run");  // the running state ends, then the machine stops
    h.Step(5);
    EXPECT_FALSE(w.IsLoopActive());
    // Run was requested but not entered, because the disabled machine stops once Walk has ended.
    // It takes the StartFsm below to run it.
    EXPECT_EQ(w.entered, std::vector<std::string>{"Walk"});
    w.StartFsm("Run");
    h.Step(1);
    EXPECT_EQ(w.entered, (std::vector<std::string>{"Walk", "Run"}));
}

TEST(RoutineFsm, AFailingStateEndsTheLoopWithItsFailure) {
    HeadlessLoop h;
    FailureHook hook;
    Walker w;
    w.StartFsm("Fail");
    h.Step(3);
    // Fail throws after its first wait, inside the loop's own task. Nobody awaits that task, so
    // the exception arrives at the unobserved hook, once.
    EXPECT_EQ(hook.failures, std::vector<std::string>{"state failed"});
    EXPECT_FALSE(w.IsLoopActive());
}

TEST(RoutineFsm, DestroyedMidStateItUnwindsWithoutTouchingTheMachine) {
    HeadlessLoop h;
    FailureHook hook;
    auto w = std::make_unique<Walker>();
    w->StartFsm("Walk");
    h.Step(2);
    // Hold is suspended in NextFrame at this point; the steps that follow give it the chance to
    // resume after its machine is gone.
    w.reset();
    h.Step(3);  // the state's wait ends as cancelled; nothing is reported
    EXPECT_TRUE(hook.failures.empty());
}

TEST(AsyncFsm, EnablingStartsInIdleAndDisablingStops) {
    HeadlessLoop h;
    LogCapture log;
    Guard g;
    g.OnEnable();
    EXPECT_EQ(g.GetCurrentState(), "Idle");
    // Checked before any Step: enabling enters Idle within the call itself.
    EXPECT_TRUE(log.Has("[V] [AsyncFsm] Enter : Idle"));
    h.Step(3);
    g.ChangeState("Alert");
    h.Step(1);
    EXPECT_EQ(g.GetCurrentState(), "Alert");
    EXPECT_TRUE(log.Has("[V] [AsyncFsm] Exit : Idle"));
    // No ChangeState follows here, unlike in the RoutineFsm test: disabling alone ends Alert, and
    // its exit is still logged.
    g.OnDisable();
    h.Step(2);
    EXPECT_FALSE(g.IsLoopActive());
    EXPECT_TRUE(log.Has("[V] [AsyncFsm] Exit : Alert"));
    g.OnEnable();  // back in Idle
    h.Step(1);
    EXPECT_EQ(g.GetCurrentState(), "Idle");
    // Guard does not register Idle itself, so neither visit to Idle leaves an entry.
    EXPECT_EQ(g.entered, std::vector<std::string>{"Alert"});
}
