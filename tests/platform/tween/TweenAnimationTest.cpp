/*
 * Checks the component that builds a tween from its public settings and steers it with play,
 * rewind and restart calls. The settings have to be in place before the tween is built, which
 * happens on an explicit create call or on the first play.
 */
#include "platform/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include "TweenTestSupport.h"

using namespace platform;
using tween_test::Box;

namespace {
// One step is 0.1 s of a 0.5 s linear tween, so each step moves the box by 0.2. The component is
// declared last and so destroyed first, while the loop and the box its factory uses still exist.
struct Fixture {
    HeadlessLoop h{0.1};
    Box<float> box;
    std::unique_ptr<TweenAnimation> anim;

    explicit Fixture(float end = 1.0f) {
        anim = std::make_unique<TweenAnimation>(
            [this, end](float d) { return Tween::To(box.Getter(), box.Setter(), end, d); }, box.Token());
        anim->duration = 0.5f;
        anim->easeType = Ease::Linear;
        anim->autoKill = false;
    }
};
}  // namespace

TEST(TweenAnimation, BuildsFromItsSettingsPausedUnlessAutoplay) {
    Fixture f;
    f.anim->id = "show";
    f.anim->delay = 0.2f;
    f.anim->loops = 2;
    f.anim->loopType = LoopType::Yoyo;
    f.anim->autoPlay = false;
    f.anim->CreateTween();
    ASSERT_TRUE(f.anim->HasTween());
    const Tween& t = *f.anim->GetTween();
    EXPECT_EQ(t.Id(), "show");
    // Two loops of 0.5 s; the delay is not part of the duration.
    EXPECT_DOUBLE_EQ(t.Duration(), 1.0);
    EXPECT_FALSE(t.IsPlaying());
    f.h.Step(5);
    EXPECT_EQ(f.box.writes, 0);
    f.anim->DOPlay();
    f.h.Step(2 + 5);  // delay, then the way there
    EXPECT_FLOAT_EQ(f.box.value, 1.0f);
    f.h.Step(5);  // and back
    EXPECT_FLOAT_EQ(f.box.value, 0.0f);
}

TEST(TweenAnimation, RewindIncludesTheDelayAndRestartMayNot) {
    Fixture f;
    f.anim->delay = 0.3f;
    f.anim->CreateTween();
    // Of the 0.5 s that pass, 0.3 s are delay, which leaves 0.2 s and a value of 0.4.
    f.h.Step(5);  // 0.2 s into the tween
    EXPECT_NEAR(f.box.value, 0.4f, 1e-5);
    f.anim->DORewind();
    EXPECT_EQ(f.box.value, 0.0f);
    f.anim->DOPlay();
    f.h.Step(3);
    EXPECT_EQ(f.box.value, 0.0f);  // the delay again
    f.h.Step(1);
    EXPECT_NEAR(f.box.value, 0.2f, 1e-5);
    // Without the delay one step already gives 0.2; with it, three steps are used up waiting.
    f.anim->DORestart(false);
    f.h.Step(1);
    EXPECT_NEAR(f.box.value, 0.2f, 1e-5);
    f.anim->DORestart(true);
    f.h.Step(3);
    EXPECT_EQ(f.box.value, 0.0f);
}

TEST(TweenAnimation, DirectionsAndSmoothRewind) {
    Fixture f;
    f.anim->DOPlayForward();  // builds on demand
    f.h.Step(5);
    EXPECT_FLOAT_EQ(f.box.value, 1.0f);
    f.anim->DOPlayBackwards();
    f.h.Step(2);
    EXPECT_NEAR(f.box.value, 0.6f, 1e-5);
    f.anim->DOPlayForward();
    f.h.Step(1);
    EXPECT_NEAR(f.box.value, 0.8f, 1e-5);
    // Plays back from 0.8 at normal speed instead of jumping: 0.4 after two steps, then 0, where
    // it stops.
    f.anim->DOSmoothRewind();
    f.h.Step(2);
    EXPECT_NEAR(f.box.value, 0.4f, 1e-5);
    f.h.Step(3);
    EXPECT_EQ(f.box.value, 0.0f);
    EXPECT_FALSE(f.anim->GetTween()->IsPlaying());
}

TEST(TweenAnimation, RestartByIdOnlyTouchesItsOwnId) {
    Fixture f;
    f.anim->id = "pop";
    f.anim->DOPlay();
    f.h.Step(5);
    // A restart here would show 0.2 after the next step, so a value still at 1 means that the
    // foreign id was ignored.
    f.anim->DORestartById("other");
    f.h.Step(1);
    EXPECT_FLOAT_EQ(f.box.value, 1.0f);
    f.anim->DORestartById("pop");
    f.h.Step(1);
    EXPECT_NEAR(f.box.value, 0.2f, 1e-5);
}

TEST(TweenAnimation, AKilledOrOrphanedAnimationDoesNothing) {
    Fixture f;
    f.anim->autoKill = true;
    f.anim->DOPlay();
    f.h.Step(6);
    EXPECT_FALSE(f.anim->HasTween());
    // A value the tween would overwrite if the restart built a new one after the kill.
    f.box.value = 0.5f;
    f.anim->DORestart();
    f.h.Step(2);
    EXPECT_EQ(f.box.value, 0.5f);

    Fixture orphan;
    orphan.box.life.reset();
    orphan.anim->DOPlay();  // its target is already gone: nothing to build
    orphan.h.Step(2);
    EXPECT_FALSE(orphan.anim->HasTween());
    EXPECT_EQ(orphan.box.writes, 0);
}

TEST(TweenAnimation, DestroyingTheComponentKillsItsTween) {
    Fixture f;
    f.anim->DOPlay();
    f.h.Step(1);
    // Our own reference keeps the tween object available for the question after the component is
    // gone.
    TweenPtr t = f.anim->GetTween();
    f.anim.reset();
    EXPECT_FALSE(t->IsActive());
}
