/*
 * Checks scene loading, lookup and unloading against three small registered scenes. The fixture
 * registers a builder per scene name; a load runs the builder, which counts itself in a shared map
 * and adds the scene's root nodes, so a test can tell a scene that was built from one that was
 * only requested. Synchronous loads take effect inside the call, while the asynchronous operations
 * and tasks move on only when a test steps the headless loop. Teardown resets the per-thread
 * services, so registrations made in one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Title", "Game", "Bootstrap"}) {
            // The builder captures the fixture, so the registration must not be used after the
            // fixture is gone. The name is captured as a pointer, which is fine because it points
            // to a string literal.
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                ++built[name];
                auto root = Node::Create(std::string(name) + "Root");
                root->CreateChild("Panel")->CreateChild("Button_Start");
                scene.AddRootNode(root);
                // Every scene gets a second root with the same name, which gives a root count of
                // 2.
                scene.AddRootNode(Node::Create("Shared"));
            });
        }
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }

    HeadlessLoop loop;
    // Reading a name that was never built through operator[] inserts a zero, so an expected count
    // of 0 works without a separate lookup.
    std::map<std::string, int> built;
};

}  // namespace

TEST_F(SceneTest, SingleLoadsReplaceEveryOtherSceneAndAdditiveOnesStack) {
    Scene title = SceneManager::LoadScene("Title");
    // Held weakly so that the test does not itself keep the root alive past the unload.
    WeakNode titleRoot = title.GetRootGameObjects().front();
    SceneManager::LoadScene("Bootstrap", LoadSceneMode::Additive);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Title", "Bootstrap"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), title);  // additive loads leave the active scene

    Scene game = SceneManager::LoadScene("Game");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), game);
    // The old handle can still be asked after its scene is gone and answers that it is not loaded;
    // a lookup by name gives an invalid scene instead.
    EXPECT_FALSE(title.isLoaded());
    EXPECT_FALSE(IsAlive(titleRoot));
    EXPECT_FALSE(SceneManager::GetSceneByName("Title").IsValid());
    EXPECT_EQ(game.rootCount(), 2u);
    EXPECT_THROW(SceneManager::LoadScene("Nope"), std::out_of_range);
}

TEST_F(SceneTest, SurvivorsOutliveSceneChanges) {
    Scene title = SceneManager::LoadScene("Title");
    auto holder = Node::Create("PoolRoot");
    title.AddRootNode(holder);
    SceneManager::DontDestroyOnLoad(holder);
    // Only a root can be kept across loads, so a child node is refused.
    EXPECT_THROW(SceneManager::DontDestroyOnLoad(holder->CreateChild("Child")), std::invalid_argument);
    SceneManager::LoadScene("Game");
    EXPECT_FALSE(holder->IsDestroyed());
    EXPECT_EQ(SceneManager::FindNode("PoolRoot"), holder.get());
    // The survivor is still found by name, but what holds it does not count as a loaded scene.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, FindNodeSearchesActiveNodesOfLoadedScenes) {
    SceneManager::LoadScene("Title");
    Node* button = SceneManager::FindNode("Button_Start");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetPath(), "TitleRoot/Panel/Button_Start");
    EXPECT_EQ(SceneManager::FindNode("TitleRoot/Panel/Button_Start"), button);
    EXPECT_EQ(SceneManager::FindNode("Shared")->Name(), "Shared");
    // Switches off the Panel, not the button. An inactive ancestor is enough to hide a node from
    // both the name and the path search.
    button->Parent()->SetActive(false);
    EXPECT_EQ(SceneManager::FindNode("Button_Start"), nullptr);
    EXPECT_EQ(SceneManager::FindNode("TitleRoot/Panel/Button_Start"), nullptr);
    EXPECT_EQ(SceneManager::FindNode("Missing"), nullptr);
}

TEST_F(SceneTest, RootsThatLeaveTheSceneAreNoLongerItsRoots) {
    Scene title = SceneManager::LoadScene("Title");
    auto roots = title.GetRootGameObjects();
    // Parenting the second root under the first takes it off the scene's root list, so the count
    // drops from 2 to 1.
    roots[1]->SetParent(roots[0].get());
    EXPECT_EQ(title.rootCount(), 1u);
    Scene game = SceneManager::LoadScene("Bootstrap", LoadSceneMode::Additive);
    game.AddRootNode(roots[0]);  // moves, with its subtree
    EXPECT_EQ(title.rootCount(), 0u);
    // Title was still the active scene, because the additive load left it so. Unloading it hands
    // that role to Bootstrap, and the moved root lives on because it now belongs there.
    EXPECT_TRUE(SceneManager::UnloadScene("Title"));
    EXPECT_FALSE(roots[0]->IsDestroyed());
    EXPECT_FALSE(SceneManager::UnloadScene("Title"));
    EXPECT_EQ(SceneManager::GetActiveScene(), game);
}

TEST_F(SceneTest, AsyncLoadsReportProgressAndWaitForActivation) {
    SceneManager::LoadScene("Title");
    auto op = SceneManager::LoadSceneAsync("Game");
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    // Three steps bring the progress to 0.9 and two more show that it holds there. The builder has
    // not run by then, so Title stays loaded and active.
    for (int i = 0; i < 5; ++i) {
        loop.Step();
        progress.push_back(op->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(built["Game"], 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Title");

    op->SetAllowSceneActivation(true);
    loop.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(op->scene().name(), "Game");
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Game"}));
}

TEST_F(SceneTest, ALoadTaskResumesOnTheLoopWithTheScene) {
    std::vector<std::string> events;
    auto sub = SceneManager::sceneLoaded().Subscribe(
        [&](const SceneChange& c) { events.push_back("loaded " + c.scene.name()); });
    auto unsub = SceneManager::sceneUnloaded().Subscribe(
        [&](const Scene& s) { events.push_back("unloaded " + s.name()); });
    SceneManager::LoadScene("Title");
    std::vector<float> progress;
    auto task = SceneManager::LoadSceneTask("Game", LoadSceneMode::Single, {},
                                            [&](float p) { progress.push_back(p); });
    EXPECT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 10));
    EXPECT_EQ(task.GetResult().name(), "Game");
    // With activation allowed there is no stop at 0.9: the third step goes straight to 1. The
    // leading 0 is reported before any progress is made.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.3f, 0.6f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Title", "unloaded Title", "loaded Game"}));
}

TEST_F(SceneTest, ACancelledLoadTaskEndsCancelledAndLoadsNothing) {
    CancellationTokenSource cts;
    auto task = SceneManager::LoadSceneTask("Game", LoadSceneMode::Single, cts.Token());
    loop.Step();
    cts.Cancel();
    // Five more steps would be enough to finish an uncancelled load, so a zero build count shows
    // that the cancellation took effect.
    loop.Step(5);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(built["Game"], 0);
}

TEST_F(SceneTest, UnloadAsyncTakesAFrame) {
    SceneManager::LoadScene("Title");
    auto op = SceneManager::UnloadSceneAsync("Title");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    loop.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
}
