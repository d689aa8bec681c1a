/*
 * Checks the values a tween produces over time: where it starts, how loops and delays share out
 * the time of a frame, and where it lands. Tests step either the default frame of 1/60 s or one
 * chosen not to divide the duration evenly, so that leftover time shows. Values midway are
 * compared with a tolerance, while end values are mostly compared exactly, because a finished
 * tween must write its target and not a rounded interpolation. Several tests also count reads,
 * writes or callbacks to show that nothing extra happens.
 */
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenTestSupport.h"
#include "platform/core/Random.h"

using namespace platform;
using tween_test::Box;
using tween_test::Journal;

TEST(Tweener, ReadsItsStartWhenItStartsAndLandsExactlyOnTheEnd) {
    HeadlessLoop h;
    Box<float> box;
    box.value = 0.1f;
    auto t = Tween::To(box.Getter(), box.Setter(), 0.3f, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.1f);
    box.value = 0.2f;  // changed before the delay ends: this is the start
    h.Step(6);         // 0.1 s of delay
    EXPECT_FLOAT_EQ(box.value, 0.2f);
    // Half of the 0.5 s gives the middle of 0.2 and 0.3, which is 0.25. A start read when the
    // tween was made would give 0.2 here.
    h.Step(15);  // 0.25 s in
    EXPECT_NEAR(box.value, 0.25f, 1e-5);
    h.Step(15);
    EXPECT_EQ(box.value, 0.3f);   // exactly, not 0.30000001
    EXPECT_FALSE(t->IsActive());  // auto-killed
}

TEST(Tweener, LeftoverTimeCarriesIntoTheNextLoopAndTheEndLandsExactly) {
    // A frame of 0.03 s does not divide the 0.1 s loop, so every loop end but the last falls
    // inside a frame.
    HeadlessLoop h(0.03);
    Box<float> box;
    Journal j;
    auto t = Tween::To(box.Getter(), box.Setter(), 10.0f, 0.1f)
                 ->SetEase(Ease::Linear)
                 ->SetLoops(3)
                 ->OnStepComplete(j.Note("step"))
                 ->OnComplete(j.Note("complete"));
    h.Step(3);  // 0.09 s
    EXPECT_NEAR(box.value, 9.0f, 1e-4);
    h.Step(1);  // 0.12 s: the second loop is 0.02 s in, not restarted from 0
    EXPECT_NEAR(box.value, 2.0f, 1e-4);
    EXPECT_EQ(j.Count("step"), 1);
    EXPECT_EQ(t->CompletedLoops(), 1);
    h.Step(5);  // 0.27 s
    EXPECT_NEAR(box.value, 7.0f, 1e-4);
    EXPECT_TRUE(t->IsActive());
    // Ten additions of 0.03 need not sum to exactly 0.3 in floating point, so an end missed by a
    // rounding error must still count as reached.
    h.Step(1);  // 0.30 s: three loops exactly in ten frames
    EXPECT_EQ(box.value, 10.0f);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"step", "step", "step", "complete"}));
    EXPECT_FALSE(t->IsActive());
}

TEST(Tweener, LeftoverOfTheDelayPlaysAtOnce) {
    HeadlessLoop h(0.03);
    Box<float> box;
    Tween::To(box.Getter(), box.Setter(), 1.0f, 0.1f)->SetEase(Ease::Linear)->SetDelay(0.05f);
    h.Step(1);
    // A frame spent wholly in the delay does not call the setter.
    EXPECT_EQ(box.writes, 0);
    h.Step(1);  // 0.06 s: 0.01 s past the delay
    EXPECT_NEAR(box.value, 0.1f, 1e-5);
}

TEST(Tweener, LoopTypes) {
    HeadlessLoop h(0.05);
    Box<float> yoyo, incremental, restart;
    // InQuad is not symmetric, so it tells a mirrored way back from one that is eased afresh.
    Tween::To(yoyo.Getter(), yoyo.Setter(), 1.0f, 0.2f)->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
    Tween::To(incremental.Getter(), incremental.Setter(), 1.0f, 0.2f)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, LoopType::Incremental);
    Tween::To(restart.Getter(), restart.Setter(), 1.0f, 0.2f)->SetEase(Ease::Linear)->SetLoops(2);
    h.Step(1);
    const float forwardAt005 = yoyo.value;
    EXPECT_NEAR(forwardAt005, 0.0625f, 1e-5);  // InQuad at 1/4
    h.Step(6);  // 0.35 s: the yoyo is 0.15 s into its way back, mirroring 0.05 s forward
    // The second loop is 0.75 through, mirrored to 0.25, and 0.25 squared is 0.0625. Easing the
    // way back afresh would give 1 - 0.5625 = 0.4375.
    EXPECT_NEAR(yoyo.value, forwardAt005, 1e-5);
    // One whole loop has added 1 and the second is at 0.75. The restarting tween has the same 0.75
    // without the added 1.
    EXPECT_NEAR(incremental.value, 1.75f, 1e-5);
    EXPECT_NEAR(restart.value, 0.75f, 1e-5);
    h.Step(20);
    // Two yoyo loops finish where they began, while three incremental loops of 1 add up to 3.
    EXPECT_EQ(yoyo.value, 0.0f);
    EXPECT_FLOAT_EQ(incremental.value, 3.0f);
    EXPECT_EQ(restart.value, 1.0f);
}

TEST(Tweener, ADestroyedTargetEndsTheTweenWithoutTouchingIt) {
    HeadlessLoop h;
    struct Case {
        const char* name;
        int framesBeforeDeath;
        bool paused;
        float delay;
    };
    // The four states a tween can be in when its target goes. The paused and delayed ones matter
    // because they write no values, yet still have to notice.
    const Case cases[] = {{"playing", 5, false, 0},
                          {"in its delay", 2, false, 0.5f},
                          {"paused", 5, true, 0},
                          {"before it started", 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = std::make_unique<Box<float>>();
        Journal j;
        int getterCalls = 0;
        // The getter and setter go through this plain pointer, which keeps working after the token
        // expires. Calls made too late therefore show in the counts instead of crashing.
        auto* raw = box.get();
        auto t = Tween::To(
                     [&getterCalls, raw] {
                         ++getterCalls;
                         return raw->value;
                     },
                     raw->Setter(), 1.0f, 1.0f)
                     ->SetTarget(box->Token())
                     ->SetDelay(c.delay)
                     ->OnComplete(j.Note("complete"))
                     ->OnKill(j.Note("kill"));
        h.Step(c.framesBeforeDeath);
        if (c.paused) t->Pause();
        const int writes = box->writes, reads = getterCalls;
        box->life.reset();  // the target goes; its memory stays readable so that a write would show
        h.Step(3);
        EXPECT_EQ(box->writes, writes);
        EXPECT_EQ(getterCalls, reads);
        EXPECT_FALSE(t->IsActive());
        // A lost target counts as a kill, not as a completion.
        EXPECT_EQ(j.lines, std::vector<std::string>{"kill"});
        // The cases share one loop, so a tween left in the manager would carry over into the next
        // case.
        EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
    }
}

TEST(Tweener, RelativeAndFrom) {
    HeadlessLoop h;
    Box<Vector2> rel, from;
    rel.value = {1, 1};
    from.value = {5, 5};
    // The end is an offset here: {1, 1} plus {2, 3} lands on {3, 4}.
    Tween::To(rel.Getter(), rel.Setter(), Vector2{2, 3}, 0.1f)->SetRelative();
    Tween::To(from.Getter(), from.Setter(), Vector2{0, 0}, 0.1f)->From();
    // No frame has been stepped yet, so From itself must write the value. The tween then runs from
    // {0, 0} back to the {5, 5} it found.
    EXPECT_EQ(from.value, (Vector2{0, 0}));  // a From tween shows its from-value at once
    h.Step(10);
    EXPECT_EQ(rel.value, (Vector2{3, 4}));
    EXPECT_EQ(from.value, (Vector2{5, 5}));
}

TEST(Tweener, ColoursAndVectorsLandOnTheirValues) {
    HeadlessLoop h;
    Box<Color> c;
    Box<Vector3> v;
    c.value = Color::white();
    Tween::To(c.Getter(), c.Setter(), Color(0.2f, 0.4f, 0.6f, 0.3f), 0.25f)->SetEase(Ease::InOutSine);
    // OutBack overshoots its target before settling, so landing exactly depends on the final
    // write.
    Tween::To(v.Getter(), v.Setter(), Vector3{1.1f, -2.2f, 3.3f}, 0.25f)->SetEase(Ease::OutBack);
    h.Step(30);
    EXPECT_EQ(c.value, Color(0.2f, 0.4f, 0.6f, 0.3f));
    EXPECT_EQ(v.value, (Vector3{1.1f, -2.2f, 3.3f}));
}

TEST(Tweener, PunchSpringsBackExactlyToItsStart) {
    HeadlessLoop h;
    // A punch ends where it began, so swapping its ends with From must make no difference to the
    // resting value.
    for (bool fromMode : {false, true}) {
        SCOPED_TRACE(fromMode ? "from-mode" : "normal");
        Box<Vector3> scale;
        scale.value = {1, 1, 1};
        auto t = Tween::Punch(scale.Getter(), scale.Setter(), Vector3{0.1f, 0.1f, 1}, 0.2f, 1, 1.0f)
                     ->SetEase(Ease::OutQuad);
        if (fromMode) t->From();
        float maxDeviation = 0;
        // Twelve frames of 1/60 s are exactly the 0.2 s duration, so the tween must end in the
        // last of them.
        for (int i = 0; i < 12; ++i) {
            h.Step();
            maxDeviation = std::max(maxDeviation, std::abs(scale.value.x - 1));
        }
        // The lower bound proves that the value moved at all; the upper one keeps it within the
        // punch of 0.1.
        EXPECT_GT(maxDeviation, 0.02f);
        EXPECT_LE(maxDeviation, 0.1f + 1e-6f);
        EXPECT_EQ(scale.value, (Vector3{1, 1, 1}));
        EXPECT_FALSE(t->IsActive());
    }
}

TEST(Tweener, ShakeIsDeterministicFromThePlatformRandomAndLandsOnItsStart) {
    auto run = [](uint64_t seed) {
        HeadlessLoop h;
        // Seeded before the tween is made, so that its random draws follow from the seed.
        Random::InitState(seed);
        Box<float> angle;
        angle.value = 10;
        std::vector<float> path;
        Tween::Shake(angle.Getter(), angle.Setter(), 0.3f, 60.0f, 40, 26, true)->OnUpdate([&] {
            path.push_back(angle.value);
        });
        h.Step(30);
        EXPECT_EQ(angle.value, 10.0f);
        return path;
    };
    auto a = run(1), b = run(1), c = run(2);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // 0.3 s at 60 frames a second makes 18 updates. The other 12 frames run after the end and add
    // none.
    ASSERT_EQ(a.size(), 18u);
    float maxSwing = 0;
    for (float v : a) maxSwing = std::max(maxSwing, std::abs(v - 10));
    EXPECT_GT(maxSwing, 5.0f);
    EXPECT_LE(maxSwing, 60.0f);
}

TEST(Tweener, UnscaledTweensIgnoreTheTimeScale) {
    HeadlessLoop h;
    Box<float> game, real;
    // At this scale 60 frames give the game tween about 0.00001 s, while the unscaled one gets the
    // full second.
    Time::SetTimeScale(0.00001);
    Tween::To(game.Getter(), game.Setter(), 1.0f, 0.5f);
    Tween::To(real.Getter(), real.Setter(), 1.0f, 0.5f)->SetUpdate(true);
    h.Step(60);
    EXPECT_LT(game.value, 0.01f);
    EXPECT_EQ(real.value, 1.0f);
    Time::SetTimeScale(1);
    // Thirty frames at normal scale supply the 0.5 s that the game tween still lacks.
    h.Step(30);
    EXPECT_EQ(game.value, 1.0f);
}

TEST(Tweener, ZeroDurationCompletesOnItsFirstFrame) {
    HeadlessLoop h;
    Box<float> box;
    Journal j;
    Tween::To(box.Getter(), box.Setter(), 4.0f, 0.0f)->OnComplete(j.Note("complete"));
    // One frame has to both write the end value and fire complete, even though no time needs to
    // pass.
    h.Step();
    EXPECT_EQ(box.value, 4.0f);
    EXPECT_EQ(j.lines, std::vector<std::string>{"complete"});
}

TEST(Tweener, NoLoopNoTween) {
    Box<float> box;
    // With no loop alive there is no manager to run the tween, so making one throws.
    EXPECT_THROW(Tween::To(box.Getter(), box.Setter(), 1.0f, 1.0f), std::logic_error);
}

// Where a position falls among the loops, as floor and round define it (positions within 0.1 µs
// of a loop's end count as on it), for any duration, loop count and position.
RC_GTEST_PROP(Tweener, APositionFallsInTheLoopThatFloorAndRoundName, ()) {
    HeadlessLoop h;
    Box<float> box;
    // Durations run from 0.025 s to 9.975 s, as the upper bound of inRange is excluded.
    const float duration = static_cast<float>(*rc::gen::inRange(1, 400)) / 40.0f;
    const int loops = *rc::gen::element(-1, 1, 2, 3, 7, 100);
    auto t = Tween::To(box.Getter(), box.Setter(), 1.0f, duration)->SetLoops(loops)->SetAutoKill(false);
    // For a finite count the range includes the very end of the last loop. Endless tweens are
    // tried up to loop 199.
    const int wholeLoops = *rc::gen::inRange(0, loops < 0 ? 200 : loops + 1);
    const float nudge =
        static_cast<float>(*rc::gen::element(-1.0, -1e-4, -1e-7, 0.0, 1e-7, 1e-4, 0.37, 0.5, 0.999));
    // Nudges are fractions of a loop, so the small ones land just beside a loop's end. A negative
    // nudge at loop 0 would fall before the start, hence the clamp.
    const float position = std::max(0.0f, static_cast<float>(wholeLoops) * duration + nudge * duration);
    t->Goto(position);

    // The position is read back from the tween, so the model works from the number the tween
    // really holds.
    const double x = t->Elapsed(true), d = t->Duration(false);
    const double full = t->Duration(true);
    double q = x / d;
    // With d = 0.5 and x = 0.99999999, q is 1.99999998 and lies 0.00000001 s from a loop end, so
    // it snaps to 2.
    if (std::abs(q - std::round(q)) * d < 1e-7) q = std::round(q);
    long k = std::max(0L, static_cast<long>(std::floor(q)));
    // At the end of three loops q is 3, but k stays at 2, so the fraction is 1 and the last loop
    // reads as full, not as a fourth loop at 0.
    if (loops >= 0) k = std::min(k, static_cast<long>(loops - 1));
    const double fraction = std::clamp(q - static_cast<double>(k), 0.0, 1.0);
    RC_ASSERT(t->CompletedLoops() == (x >= full ? loops : static_cast<int>(k)));
    RC_ASSERT(t->Elapsed(false) == fraction * d);
}

TEST(Tweener, AFieldTweenMovesLikeASetterTweenAndStopsWithItsOwner) {
    HeadlessLoop h(0.03);
    Box<Vector2> box;
    box.value = {1, 2};
    // The owner is just a lifetime token here. The field is a local of the test, so it stays
    // readable after the owner goes.
    auto owner = std::make_shared<int>(0);
    Vector2 field{1, 2};
    Tween::To(box.Getter(), box.Setter(), Vector2{5, -3}, 0.25f)
        ->SetEase(Ease::OutBack)
        ->SetLoops(3, LoopType::Yoyo);
    Tween::ToField<Vector2>(owner, &field, Vector2{5, -3}, 0.25f)
        ->SetEase(Ease::OutBack)
        ->SetLoops(3, LoopType::Yoyo);
    // Twelve frames make 0.36 s, which passes the first loop's end at 0.25 s and covers part of
    // the way back.
    for (int frame = 0; frame < 12; ++frame) {
        h.Step(1);
        ASSERT_EQ(field.x, box.value.x) << frame;
        ASSERT_EQ(field.y, box.value.y) << frame;
    }
    const Vector2 last = field;
    owner.reset();
    // At 0.45 s of 0.75 s the setter tween is still moving, which shows that the field stopped
    // because of its owner and not because the time ran out.
    h.Step(3);
    EXPECT_NE(box.value.x, last.x);
    EXPECT_EQ(field.x, last.x);
    EXPECT_EQ(field.y, last.y);
}
