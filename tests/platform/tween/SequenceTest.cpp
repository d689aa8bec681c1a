/*
 * Plays sequences of tweens on a headless loop with a fixed step and checks the values at chosen
 * times. Elements write into boxes that also count their writes, and callbacks note their order,
 * so a test sees both where an element stands and whether it was touched at all. A sequence is put
 * together before its first step; after that it owns its elements and alone decides their time.
 * The step lengths are picked so that boundaries fall either inside a step or exactly on one.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace platform;
using tween_test::Box;
using tween_test::Journal;

namespace {
// Linear easing makes the expected values simple: a box starting at 0 holds end × elapsed /
// duration.
std::shared_ptr<Tweener> Linear(Box<float>& box, float end, float duration) {
    return Tween::To(box.Getter(), box.Setter(), end, duration)->SetEase(Ease::Linear);
}
}  // namespace

TEST(Sequence, TheNextElementGetsTheTimeThePreviousOneLeftOver) {
    HeadlessLoop h(0.03);
    Box<float> a, b;
    Journal j;
    auto s = Tween::NewSequence()
                 ->Append(Linear(a, 1.0f, 0.1f)->OnComplete(j.Note("a")))
                 ->Append(Linear(b, 1.0f, 0.1f)->OnComplete(j.Note("b")))
                 ->OnComplete(j.Note("sequence"));
    EXPECT_DOUBLE_EQ(s->Duration(), 0.2);
    h.Step(3);
    EXPECT_NEAR(a.value, 0.9f, 1e-5);
    EXPECT_EQ(b.writes, 0);
    // The step crosses the boundary at 0.1 s: a uses 0.01 s of it and b gets the remaining 0.02 s,
    // which puts b at 0.2.
    h.Step(1);  // 0.12 s
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_NEAR(b.value, 0.2f, 1e-5);
    h.Step(3);  // 0.21 s: done
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a", "b", "sequence"}));
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST(Sequence, JoinInsertIntervalsAndCallbacksKeepTheirPlaces) {
    HeadlessLoop h(0.05);
    Box<float> a, b, c, d;
    std::vector<std::pair<std::string, long>> calls;
    auto note = [&](std::string what) {
        // The label is captured by value because the parameter is gone once note returns; the list
        // and the loop outlive the sequence's calls.
        return [&, what] { calls.emplace_back(what, h.Loop().GetTime().frameCount); };
    };
    // Insert places c without moving the end of the timeline, so d's slot still opens at 0.3,
    // right after the callback. The interval prepended last shifts everything placed so far, d's
    // slot to 0.4 included.
    Tween::NewSequence()
        ->AppendCallback(note("begin"))
        ->Append(Linear(a, 1.0f, 0.2f))                  // 0.1 .. 0.3 once the interval is prepended
        ->Join(Linear(b, 2.0f, 0.1f))                    // 0.1 .. 0.2
        ->AppendInterval(0.1f)                           // until 0.4
        ->AppendCallback(note("after interval"))         // 0.4
        ->Insert(0.05f, Linear(c, 1.0f, 0.1f))           // 0.15 .. 0.25
        ->Append(Linear(d, 1.0f, 0.1f)->SetDelay(0.1f))  // its delay: 0.5 .. 0.6
        ->PrependInterval(0.1f);
    h.Step(1);
    EXPECT_TRUE(calls.empty());  // everything moved 0.1 s later
    h.Step(1);                   // 0.1 s
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(calls.size(), 1u);
    h.Step(1);  // 0.15
    EXPECT_NEAR(a.value, 0.25f, 1e-5);
    EXPECT_NEAR(b.value, 1.0f, 1e-5);
    EXPECT_EQ(c.value, 0.0f);
    h.Step(1);  // 0.2
    EXPECT_EQ(b.value, 2.0f);
    EXPECT_NEAR(c.value, 0.5f, 1e-5);
    h.Step(4);  // 0.4
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(d.writes, 0);
    h.Step(3);  // 0.55
    EXPECT_NEAR(d.value, 0.5f, 1e-5);
    h.Step(1);
    EXPECT_EQ(d.value, 1.0f);
    // The second number is the frame of the call: 0.1 s and 0.4 s at 0.05 s a step are frames 2
    // and 8.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, long>>{{"begin", 2}, {"after interval", 8}}));
}

TEST(Sequence, RestartLoopsReplayTheElementsAndTheirCallbacks) {
    HeadlessLoop h(0.04);
    Box<float> a, b;
    int callbacks = 0;
    auto s = Tween::NewSequence()
                 ->Append(Linear(a, 1.0f, 0.1f))
                 ->AppendCallback([&] { ++callbacks; })
                 ->Append(Linear(b, 1.0f, 0.1f))
                 ->SetLoops(2);
    h.Step(5);  // 0.2: the first loop just ended, the second one starts at 0
    EXPECT_EQ(callbacks, 1);
    h.Step(1);  // 0.24: second loop at 0.04: a replays, b is back at its start
    EXPECT_NEAR(a.value, 0.4f, 1e-5);
    EXPECT_EQ(b.value, 0.0f);
    // Reaches 0.44 s, past the 0.4 s of both loops, so the callback has run once per loop and the
    // sequence is gone.
    h.Step(5);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_FALSE(s->IsActive());
}

TEST(Sequence, YoyoPlaysTheTimelineBackwards) {
    HeadlessLoop h(0.05);
    Box<float> a, b;
    Tween::NewSequence()
        ->Append(Linear(a, 1.0f, 0.1f))
        ->Append(Linear(b, 1.0f, 0.1f))
        ->SetLoops(2, LoopType::Yoyo);
    h.Step(5);  // 0.25 = 0.05 back from the end: b half way back
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_NEAR(b.value, 0.5f, 1e-5);
    h.Step(2);  // 0.35: b at its start, a half way back
    EXPECT_EQ(b.value, 0.0f);
    EXPECT_NEAR(a.value, 0.5f, 1e-5);
    h.Step(2);
    EXPECT_EQ(a.value, 0.0f);
}

TEST(Sequence, RewindAndKillReachTheElements) {
    HeadlessLoop h(0.05);
    Box<float> a, b;
    Journal j;
    auto s = Tween::NewSequence()
                 ->Append(Linear(a, 1.0f, 0.1f))
                 ->Append(Linear(b, 1.0f, 0.1f)->OnKill(j.Note("b kill")))
                 ->SetAutoKill(false);
    // At 0.15 s a is finished and b is half way, so the rewind has to put back an ended element as
    // well as a running one.
    h.Step(3);
    s->Rewind();
    EXPECT_EQ(a.value, 0.0f);
    EXPECT_EQ(b.value, 0.0f);
    s->Play();
    h.Step(1);
    EXPECT_NEAR(a.value, 0.5f, 1e-5);
    // The kill also reaches b, although playback has not come to it again since the rewind.
    s->Kill();
    EXPECT_EQ(j.lines, std::vector<std::string>{"b kill"});
}

TEST(Sequence, NestedTweensBelongToTheirSequence) {
    HeadlessLoop h;
    Box<float> a, b;
    auto inner = Linear(a, 1.0f, 0.1f);
    auto s = Tween::NewSequence()->Append(inner);
    EXPECT_TRUE(inner->IsNested());
    // Once nested, an element can no longer be paused, given loops or put into another sequence,
    // since its time comes from its owner.
    EXPECT_THROW(inner->Pause(), std::logic_error);
    EXPECT_THROW(inner->SetLoops(2), std::logic_error);
    EXPECT_THROW(Tween::NewSequence()->Append(inner), std::logic_error);
    EXPECT_THROW(s->Append(Linear(b, 1.0f, 0.1f)->SetLoops(-1)), std::logic_error);
    h.Step(1);
    EXPECT_THROW(s->Append(Linear(b, 1.0f, 0.1f)), std::logic_error);  // it has started
}

TEST(Sequence, AnElementWhoseTargetIsGoneStaysStillWhileTheRestPlays) {
    HeadlessLoop h(0.05);
    Box<float> a, b;
    Tween::NewSequence()->Append(Linear(a, 1.0f, 0.1f)->SetTarget(a.Token()))->Join(Linear(b, 1.0f, 0.1f));
    h.Step(1);
    // The write count is compared, not the value, because it would also show a write that left the
    // value unchanged.
    const int writes = a.writes;
    a.life.reset();
    h.Step(2);
    EXPECT_EQ(a.writes, writes);
    EXPECT_EQ(b.value, 1.0f);
}

TEST(Sequence, DelayedCallRunsOnRealTime) {
    HeadlessLoop h;
    // On scaled time the call would be thousands of seconds away; on real time it comes with the
    // thirtieth step of 1/60 s.
    Time::SetTimeScale(0.00001);
    bool called = false;
    Tween::DelayedCall(0.5f, [&] { called = true; });
    h.Step(29);
    EXPECT_FALSE(called);
    h.Step(1);
    EXPECT_TRUE(called);
    // Puts back the scale, which was set by a static call and not on the loop object.
    Time::SetTimeScale(1);
}

TEST(Sequence, SequencesNestAndGotoPlacesTheWholeTimeline) {
    HeadlessLoop h(0.03);
    Box<float> a, b, c;
    int innerDone = 0;
    auto inner =
        Tween::NewSequence()->Append(Linear(a, 1.0f, 0.1f))->Append(Linear(b, 1.0f, 0.1f))->OnComplete([&] {
            ++innerDone;
        });
    // Without automatic killing the outer sequence can still be asked for its state after it has
    // ended.
    auto outer = Tween::NewSequence()->Append(inner)->Append(Linear(c, 1.0f, 0.1f))->SetAutoKill(false);
    EXPECT_DOUBLE_EQ(outer->Duration(), 0.3);
    h.Step(7);  // 0.21: both inner elements done, c 0.01 in
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_NEAR(c.value, 0.1f, 1e-5);
    EXPECT_EQ(innerDone, 1);
    outer->Goto(0.15f);  // back into the inner sequence's second element, without callbacks
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_NEAR(b.value, 0.5f, 1e-5);
    EXPECT_EQ(c.value, 0.0f);
    EXPECT_FALSE(outer->IsPlaying());
    outer->Play();
    // Five steps of 0.03 s lead from 0.15 to the end at 0.3. They pass the inner sequence's end at
    // 0.2 again, so its completion callback runs a second time.
    h.Step(5);
    EXPECT_EQ(c.value, 1.0f);
    EXPECT_EQ(innerDone, 2);
    EXPECT_TRUE(outer->IsComplete());
}
