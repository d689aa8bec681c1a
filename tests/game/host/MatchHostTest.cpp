// FindActive keeps its answers while the trees stay: after every change they are those of a fresh
// search, whatever the order of asking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/host/MatchRig.h"
#include "tests/game/play/PlayTestSupport.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

namespace {

platform::Node* FreshBelow(platform::Node& node, const std::string& name) {
    if (!node.activeInHierarchy()) return nullptr;
    for (const platform::NodePtr& child : node.Children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->Name() == name) return child.get();
        if (platform::Node* found = FreshBelow(*child, name)) return found;
    }
    return nullptr;
}

// The navigator's trees first, then the screen's.
platform::Node* Fresh(MatchRig& rig, const std::string& name) {
    auto* navigation = VorbelGames::Navigation::SingleNavigation::TryInstance();
    platform::Node* found = navigation != nullptr ? FreshBelow(navigation->GetNode().Root(), name) : nullptr;
    return found != nullptr ? found : FreshBelow(rig.ScreenRoot(), name);
}

}  // namespace

TEST(MatchHostTest, FindActiveAnswersAsAFreshSearchAfterEveryChangeOfTheTrees) {
    MatchRig rig;
    rig.Start(PlayTest::Options(5));
    ASSERT_TRUE(PlayTest::RunToStatus(rig, TQ::eInGameStatus::Play));
    const std::string pause = rig.Host().PauseButton()->Name();
    const std::vector<std::string> names = {pause, rig.Host().BingoButton(0)->Name(), "Extra", "Missing"};
    platform::Node& navigationRoot =
        VorbelGames::Navigation::SingleNavigation::TryInstance()->GetNode().Root();
    const auto expectFresh = [&](const char* step) {
        SCOPED_TRACE(step);
        // Asked in both orders: a kept answer must not depend on which name was asked first.
        for (bool reversed : {false, true})
            for (size_t k = 0; k < names.size(); ++k) {
                const std::string& name = names[reversed ? names.size() - 1 - k : k];
                EXPECT_EQ(rig.Host().FindActive(name), Fresh(rig, name)) << name;
            }
    };
    expectFresh("as built");
    ASSERT_EQ(rig.Host().FindActive(pause), rig.Host().PauseButton());

    platform::NodePtr extra = rig.ScreenRoot().CreateChild("Extra");  // only on the screen's tree
    expectFresh("a node on the screen's tree");
    platform::NodePtr earlier = navigationRoot.CreateChild(pause);
    earlier->SetAsFirstSibling();  // before the game page's in the walk
    expectFresh("an earlier node of a name");
    EXPECT_EQ(rig.Host().FindActive(pause), earlier.get());
    earlier->SetActive(false);
    extra->CreateChild(pause);
    expectFresh("the earlier one hidden, another on the screen's tree");
    EXPECT_EQ(rig.Host().FindActive(pause), rig.Host().PauseButton());
    rig.Step(30);
    expectFresh("frames later");
}
