/*
 * Covers counting texts and group control of tween animations, both driven by stepping a headless
 * loop. The DOText tests collect each text handed to the setter and check the path, the exact
 * final text and the stop when the target goes. The TweenExt test puts two live animations and a
 * killed one in a single list and reads their values after each group call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Utility/TextCountTween.h"
#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "VorbelSDK.Runtime/Utility/TweenExt.h"

using namespace VorbelGames;
using namespace platform;

TEST(DOText, CountsUpAndEndsOnExactlyTheFinalValue) {
    HeadlessLoop h;
    std::vector<std::string> texts;
    DOTextInt([&](const std::string& s) { texts.push_back(s); }, 0, 12345, 0.5f, "{0:N0}")
        ->SetEase(Ease::OutQuad);
    // 40 frames are about 0.67 s, enough for the 0.5 s count to finish.
    h.Step(40);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "12,345");
    // The final text may appear once only, as the last write. Rounding an eased value up to 12,345
    // early, or writing the end twice, fails here.
    for (size_t i = 0; i + 1 < texts.size(); ++i) EXPECT_NE(texts[i], "12,345") << "reached the end early";
    // Monotonic: parse back the grouped numbers.
    long previous = -1;
    // Taken by value because the commas are erased: std::stol stops at the first one and would
    // read "12,345" as 12.
    for (auto s : texts) {
        std::erase(s, ',');
        long v = std::stol(s);
        EXPECT_GE(v, previous);
        previous = v;
    }

    struct Case {
        std::string last;
        std::string expected;
    };
    // The setters write to these by reference, so they have to outlive the tweens, which end
    // within the 30 frames stepped below.
    std::string f, d, l, c, down;
    DOTextFloat([&](const std::string& s) { f = s; }, 0.0f, 3.55f, 0.3f, "{0:F1}");
    DOTextDouble([&](const std::string& s) { d = s; }, 1.0, 0.1 + 0.2, 0.3f, "{0}");
    DOTextLong([&](const std::string& s) { l = s; }, 0, 9000000000LL, 0.3f, "{0:N0} pts");
    // A function from int to text can take the place of the format string.
    DOTextInt([&](const std::string& s) { c = s; }, 5, 95, 0.3f,
              [](int v) { return "x" + std::to_string(v); });
    DOTextInt([&](const std::string& s) { down = s; }, 100, -3, 0.3f);
    h.Step(30);
    EXPECT_EQ(f, "3.6");
    EXPECT_EQ(d, "0.30000000000000004");  // exactly the end value, whatever it is
    EXPECT_EQ(l, "9,000,000,000 pts");
    EXPECT_EQ(c, "x95");
    EXPECT_EQ(down, "-3");
}

TEST(DOText, ATargetThatGoesStopsTheCount) {
    HeadlessLoop h;
    auto label = std::make_shared<std::string>();
    int writes = 0;
    std::weak_ptr<std::string> weak = label;
    // The setter holds the label weakly, so that it does not keep it alive itself; the label
    // passed last is the target whose end stops the count. Writes are counted before the lock, so
    // a count still running without its label would show.
    DOTextInt(
        [&, weak](const std::string& s) {
            ++writes;
            if (auto l = weak.lock()) *l = s;
        },
        0, 100, 1.0f, "{0}", label);
    h.Step(10);
    const int before = writes;
    label.reset();
    h.Step(100);
    EXPECT_EQ(writes, before);
}

namespace {
// The callbacks capture this, so an Animated must stay where it was built. anim is declared last
// and is therefore destroyed before the value and life it works with.
struct Animated {
    float value = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::unique_ptr<TweenAnimation> anim;
    Animated(std::string id, float end) {
        anim = std::make_unique<TweenAnimation>(
            [this, end](float d) {
                return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, d);
            },
            life);
        // Set before CreateTween, which builds the tween. With autoPlay off the value stays at 0
        // until a test plays it, and with autoKill off a finished tween remains for rewinding and
        // restarting.
        anim->id = std::move(id);
        anim->duration = 0.5f;
        anim->easeType = Ease::Linear;
        anim->autoKill = false;
        anim->autoPlay = false;
        anim->CreateTween();
    }
};
}  // namespace

TEST(TweenExt, DrivesEveryLiveAnimationOfAnObject) {
    HeadlessLoop h(0.1);
    Animated a("pop", 1), b("fade", 2), killed("pop", 3);
    std::vector<TweenAnimation*> all{a.anim.get(), b.anim.get(), killed.anim.get()};
    // Stays in the list although it is dead: each group call has to pass over it, and its value
    // stays 0.
    killed.anim->DOKill();

    TweenExt::DOPlayAll(all);
    h.Step(5);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_FLOAT_EQ(b.value, 2);
    EXPECT_EQ(killed.value, 0);

    TweenExt::DORewindAll(all);
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(b.value, 0);
    TweenExt::DOPlayForwardsAll(all);
    // Frames are 0.1 s and the tween is linear over 0.5 s, so three frames forward reach 0.6 and
    // one back gives 0.4.
    h.Step(3);
    TweenExt::DOPlayBackwardsAll(all);
    h.Step(1);
    EXPECT_NEAR(a.value, 0.4f, 1e-5);
    TweenExt::DOSmoothRewindAll(all);
    h.Step(5);
    EXPECT_EQ(a.value, 0);

    // The last argument picks the first or the last live tween as the result. The killed one
    // stands at the end of the list, so the last live one is b's.
    TweenPtr first = TweenExt::DORestartAll(all, true, true);
    TweenPtr last = TweenExt::DORestartAll(all, true, false);
    EXPECT_EQ(first, a.anim->GetTween());
    EXPECT_EQ(last, b.anim->GetTween());
    h.Step(5);
    // Puts b back to 0, so that its value afterwards shows that only the animations with the id
    // "pop" were restarted.
    TweenExt::DORewindAll(all);
    TweenExt::DORestartAllByIdEx(all, "pop");
    h.Step(2);
    EXPECT_NEAR(a.value, 0.4f, 1e-5);
    EXPECT_EQ(b.value, 0);
    EXPECT_EQ(killed.value, 0);
}
