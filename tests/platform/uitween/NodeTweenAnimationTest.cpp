/*
 * Checks tween components on a node: a recipe such as Scale or Fade is added with AddComponent,
 * its settings are changed through Animation(), and the loop is stepped so that the layout pass
 * builds the tween from them. Settings are written before the first step for that reason. The
 * tests then read the transform or image after a counted number of frames.
 */
#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Utility/TweenExt.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/uitween/NodeTweenAnimation.h"

using namespace platform;

namespace {

class NodeTweenAnimationTest : public ::testing::Test {
protected:
    // Declared before ui, which is built on its loop; members go in reverse order, so the loop
    // outlives the UI system.
    HeadlessLoop loop;
    UiSystem ui{loop.Loop()};
    NodePtr node = Node::Create("Effect");
};

}  // namespace

TEST_F(NodeTweenAnimationTest, AnAutoPlayAnimationStartsWithTheComponentAndKeepsItsSettings) {
    auto* grow = node->AddComponent<NodeTweenAnimation>(NodeTweenAnimation::Scale({2, 2, 1}));
    // At 60 frames a second the delay is 15 frames and the run 30, so the checks fall at the end
    // of the delay, half way (1 + (2 - 1) / 2 = 1.5) and at the end.
    grow->Animation().duration = 0.5f;
    grow->Animation().delay = 0.25f;
    grow->Animation().easeType = Ease::Linear;
    grow->Animation().id = "grow";
    loop.Step();  // the layout pass starts the component: the tween is built
    ASSERT_TRUE(grow->Animation().HasTween());
    EXPECT_EQ(grow->Animation().GetTween()->Id(), "grow");
    loop.Step(15);  // the delay (the tween, made in the layout pass, first moves next frame)
    EXPECT_EQ(node->Transform().localScale.x, 1);
    loop.Step(15);
    EXPECT_NEAR(node->Transform().localScale.x, 1.5f, 1e-3f);
    loop.Step(15);
    EXPECT_EQ(node->Transform().localScale, (Vector3{2, 2, 1}));
}

TEST_F(NodeTweenAnimationTest, TheAnimationsOfANodeAreDrivenTogetherAndDieWithIt) {
    auto* image = node->AddComponent<Image>();
    auto* fade = node->AddComponent<NodeTweenAnimation>(NodeTweenAnimation::Fade(0));
    auto* punch = node->AddComponent<NodeTweenAnimation>(NodeTweenAnimation::PunchScale({0.5f, 0.5f, 0}));
    for (auto* a : {fade, punch}) {
        a->Animation().duration = 0.2f;
        a->Animation().autoPlay = false;
        // Finished tweens must stay, as they are rewound and played again below.
        a->Animation().autoKill = false;
    }
    loop.Step(3);
    EXPECT_EQ(image->color.a, 1);  // built paused
    const auto animations = NodeTweenAnimation::AnimationsOn(*node);
    ASSERT_EQ(animations.size(), 2u);
    // The SDK's conveniences take a node's animations as they are.
    VorbelGames::TweenExt::DOPlayAll(animations);
    loop.Step(15);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(node->Transform().localScale, (Vector3{1, 1, 1}));  // a punch ends where it began
    VorbelGames::TweenExt::DORewindAll(animations);
    EXPECT_EQ(image->color.a, 1);

    VorbelGames::TweenExt::DOPlayAll(animations);
    // Three of 12 frames, so both tweens are still under way when the node goes.
    loop.Step(3);
    node->DestroyImmediate();
    EXPECT_FALSE(fade->Animation().HasTween());
    EXPECT_FALSE(punch->Animation().HasTween());
    const float alpha = image->color.a;
    loop.Step(15);
    EXPECT_EQ(image->color.a, alpha);
}

TEST_F(NodeTweenAnimationTest, AFadeRecipeNeedsSomethingToFade) {
    auto* fade = node->AddComponent<NodeTweenAnimation>(NodeTweenAnimation::Fade(0));
    EXPECT_THROW(fade->Animation().CreateTween(), std::logic_error);
}
