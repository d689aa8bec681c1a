/*
 * Drives tweens by hand, frame by frame, to check what happens when they are paused, killed,
 * rewound, looked up, awaited or left behind by their loop. A HeadlessLoop must exist before a
 * tween is made, because the tween joins the manager of the current loop and moves when that loop
 * steps. The tweens write into Box values, and Journal notes the order of their callbacks. Both
 * are captured by plain pointer, so they must stay in place for as long as frames are stepped.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/core/Awaitables.h"

using namespace platform;
using tween_test::Box;
using tween_test::Journal;

namespace {
// With linear easing, the default end of 1 and the default duration of 1 s, the value equals the
// seconds played, so three frames of 0.1 s read as 0.3. The box starts at 0.
std::shared_ptr<Tweener> Linear(Box<float>& box, float end = 1.0f, float duration = 1.0f) {
    return Tween::To(box.Getter(), box.Setter(), end, duration)->SetEase(Ease::Linear);
}
}  // namespace

TEST(TweenControl, PauseHoldsAndPlayResumes) {
    HeadlessLoop h(0.1);
    Box<float> box;
    Journal j;
    // The journal later begins with "play" although no one calls Play, so a tween starting by
    // itself fires OnPlay too.
    auto t = Linear(box)->OnPause(j.Note("pause"))->OnPlay(j.Note("play"));
    h.Step(3);
    t->Pause();
    h.Step(5);
    // Three frames ran before the pause and the five paused ones add nothing. The two frames after
    // the toggle then bring 0.3 to 0.5.
    EXPECT_NEAR(box.value, 0.3f, 1e-5);
    EXPECT_FALSE(t->IsPlaying());
    t->TogglePause();
    h.Step(2);
    EXPECT_NEAR(box.value, 0.5f, 1e-5);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST(TweenControl, KillAndComplete) {
    HeadlessLoop h(0.1);
    Box<float> a, b, c;
    Journal j;
    auto ta = Linear(a)->OnComplete(j.Note("a complete"))->OnKill(j.Note("a kill"));
    auto tb = Linear(b)->OnComplete(j.Note("b complete"))->OnKill(j.Note("b kill"));
    auto tc = Linear(c)->SetLoops(-1)->OnComplete(j.Note("c complete"));
    h.Step(2);
    ta->Kill();
    // Plain Kill leaves the value where it is, at 0.2, and fires the kill callback alone.
    // Kill(true) first jumps to the end value and fires complete, then kill.
    tb->Kill(true);
    tc->Complete();  // infinite loops: no end to go to
    h.Step(1);
    EXPECT_NEAR(a.value, 0.2f, 1e-5);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_TRUE(tc->IsPlaying());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    ta->Play();  // a killed tween stays killed
    h.Step(1);
    EXPECT_NEAR(a.value, 0.2f, 1e-5);
}

TEST(TweenControl, RewindRestartAndBackwards) {
    HeadlessLoop h(0.1);
    Box<float> box;
    Journal j;
    auto t =
        Linear(box)->SetDelay(0.2f)->SetAutoKill(false)->OnStart(j.Note("start"))->OnRewind(j.Note("rewind"));
    h.Step(7);  // 0.5 s in after the delay
    EXPECT_NEAR(box.value, 0.5f, 1e-5);

    t->Rewind();  // start value at once, paused, delay due again
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    // Two frames of 0.1 s use up the 0.2 s delay without moving the value, and the next three play
    // 0.3 s.
    h.Step(2);
    EXPECT_EQ(box.value, 0.0f);  // still in its delay
    h.Step(3);
    EXPECT_NEAR(box.value, 0.3f, 1e-5);

    t->Restart(false);  // without the delay
    h.Step(1);
    EXPECT_NEAR(box.value, 0.1f, 1e-5);

    // More than the 0.9 s that remain, so the tween ends. With autoKill off it stays active, which
    // is what lets it be played backwards from its end.
    h.Step(20);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_TRUE(t->IsActive());  // autoKill off
    t->PlayBackwards();
    h.Step(4);
    EXPECT_NEAR(box.value, 0.6f, 1e-5);
    EXPECT_FALSE(t->IsComplete());
    t->PlayForward();
    h.Step(1);
    EXPECT_NEAR(box.value, 0.7f, 1e-5);

    t->SmoothRewind();  // animates back, then stops at the start
    // From 0.7, six frames back leave 0.1. One more frame reaches the start and pauses there, so
    // the rest of the next three change nothing.
    h.Step(6);
    EXPECT_NEAR(box.value, 0.1f, 1e-5);
    h.Step(3);
    EXPECT_EQ(box.value, 0.0f);
    EXPECT_FALSE(t->IsPlaying());
    // Turning round with PlayBackwards and PlayForward does not count as a new start.
    EXPECT_EQ(j.Count("start"), 3);   // first play, after Rewind, after Restart
    EXPECT_EQ(j.Count("rewind"), 2);  // Rewind and the end of the smooth rewind
}

TEST(TweenControl, OnCompleteMayRestartTheTween) {
    HeadlessLoop h(0.1);
    Box<float> box;
    int completions = 0;
    // Declared before it is assigned so that the callback can capture the variable by reference.
    // It holds the tween by the time the first frame runs.
    std::shared_ptr<Tweener> t;
    t = Linear(box, 1.0f, 0.3f)->OnComplete([&] {
        // Restarting from inside the callback must override the auto-kill that follows a
        // completion, or the count would stop at 1.
        if (++completions < 3) t->Restart();
    });
    h.Step(20);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(t->IsActive());  // killed after the last completion
    EXPECT_EQ(box.value, 1.0f);
}

TEST(TweenControl, LookupByIdAndByTarget) {
    HeadlessLoop h(0.1);
    Box<float> a, b, c;
    // The returned pointers are dropped, so the manager alone keeps these tweens alive. Tween a
    // has both id and target, b has the id and c has the target.
    Linear(a)->SetId("pulse")->SetTarget(a.Token());
    Linear(b)->SetId("pulse");
    Linear(c)->SetTarget(a.Token());  // same target as a
    h.Step(1);
    EXPECT_TRUE(Tween::IsTweening("pulse"));
    EXPECT_EQ(Tween::PauseTarget(a.Token()), 2);
    h.Step(1);
    EXPECT_NEAR(a.value, 0.1f, 1e-5);
    EXPECT_NEAR(b.value, 0.2f, 1e-5);
    EXPECT_NEAR(c.value, 0.1f, 1e-5);
    // The count is of tweens that match, so b is included although it was already playing.
    EXPECT_EQ(Tween::PlayById("pulse"), 2);
    EXPECT_EQ(Tween::KillById("pulse", true), 2);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(Tween::IsTweening("pulse"));
    // Tween c is left, still paused, since it shares the target but not the id.
    EXPECT_EQ(Tween::TweensByTarget(a.Token()).size(), 1u);
    EXPECT_EQ(Tween::KillTarget(a.Token()), 1);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST(TweenControl, TweensMadeByATweenCallbackStartNextFrame) {
    HeadlessLoop h(0.1);
    Box<float> first, second;
    Linear(first, 1.0f, 0.1f)->OnComplete([&] { Linear(second); });
    h.Step(1);
    EXPECT_EQ(first.value, 1.0f);
    // No write yet: the new tween does not join the frame that is still being run.
    EXPECT_EQ(second.writes, 0);
    h.Step(1);
    EXPECT_NEAR(second.value, 0.1f, 1e-5);
}

TEST(TweenControl, AwaitingATween) {
    HeadlessLoop h(0.1);
    Box<float> a, b;
    // The tween and token are taken by value, so they live in the coroutine's frame after the call
    // returns.
    auto waitFor = [](TweenPtr t, CancellationToken token) -> Task<void> {
        co_await t->AwaitCompletion(token);
    };
    auto ta = Linear(a, 1.0f, 0.3f);
    Task<void> done = waitFor(ta, {});
    h.Step(3);
    EXPECT_EQ(a.value, 1.0f);
    h.Step(1);  // the wait notices on the next frame
    EXPECT_TRUE(done.IsCompletedSuccessfully());

    CancellationTokenSource cts;
    auto tb = Linear(b);
    Task<void> cancelled = waitFor(tb, cts.Token());
    h.Step(2);
    cts.Cancel();
    // Checked before another frame runs: the tween ends at once, while the waiting task turns
    // cancelled on the next frame.
    EXPECT_FALSE(tb->IsActive());  // cancelling ends the tween at once
    h.Step(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_NEAR(b.value, 0.2f, 1e-5);
}

TEST(TweenControl, ALoopGoingAwayEndsItsTweensAndTheirWaits) {
    // These outlive the inner scope so they can be inspected after the loop is gone. The tween
    // lasts 10 s, so five frames cannot finish it.
    Box<float> box;
    Task<void> waiting;
    TweenPtr t;
    {
        HeadlessLoop h;
        t = Tween::To(box.Getter(), box.Setter(), 1.0f, 10.0f);
        waiting = [](TweenPtr tw) -> Task<void> { co_await tw->AwaitCompletion(); }(t);
        h.Step(5);
    }
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(waiting.IsCanceled());
    HeadlessLoop again;  // a new loop gets a fresh manager
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST(TweenControl, TweensOfTwoLoopsOnOneThreadStayApart) {
    HeadlessLoop outer;
    Box<float> a;
    Linear(a);
    {
        HeadlessLoop inner;
        Box<float> b;
        Linear(b);
        // The inner loop is current here, so its manager counts b alone. When it goes, the outer
        // manager is current again with a still in it.
        EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
        inner.Step(1);
        EXPECT_EQ(a.writes, 0);
    }
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
    outer.Step(1);
    EXPECT_EQ(a.writes, 1);
}

// The manager's list lets go of a tween in the frame it ends, even when it ends from a callback
// of a tween run after it: what the killed tween captured is released that frame.
TEST(TweenControl, ATweenKilledByALaterTweensCallbackIsReleasedThatFrame) {
    HeadlessLoop h(0.1);
    Box<float> a, b;
    auto captured = std::make_shared<int>(1);
    std::weak_ptr<int> watch = captured;
    std::weak_ptr<Tween> first = Linear(a)->OnComplete([captured] {});
    // From here the tween's own callback holds the last strong reference, so watch expires when
    // the tween is released.
    captured.reset();
    // The callback holds the first tween weakly, since a strong capture would keep it alive past
    // its kill. The first was made earlier and so has already run when this callback fires.
    Linear(b)->OnUpdate([first] {
        if (auto t = first.lock()) t->Kill();
    });
    h.Step(1);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1u);
}
