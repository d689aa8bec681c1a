/*
 * Checks how long a component singleton lives while scenes come and go. The fixture registers an
 * empty scene, one with the component on a child node and one with it on the root. Tests load
 * these, step the loop so the instance can move to safety, and flush pending destroys before
 * looking at what is left. Keeper counts its awake and destroy hooks, which shows whether a
 * duplicate was ever treated as the real instance.
 */
#include "VorbelSDK.Runtime/Service/ComponentSingleton.h"

#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"

namespace {

using platform::Node;
using platform::SceneManager;

class Keeper final : public VorbelGames::ComponentSingleton<Keeper> {
public:
    // The counters are static and so outlive the instances they describe; the fixture has to set
    // them to zero for each test.
    static inline int awakened = 0;
    static inline int destroyed = 0;

protected:
    // Called for the instance that becomes the singleton. A duplicate that removes itself raises
    // neither counter.
    void OnSingletonAwake() override { ++awakened; }
    void OnSingletonDestroy() override { ++destroyed; }
};

struct ComponentSingletonTest : ::testing::Test {
    platform::HeadlessLoop loop;
    ComponentSingletonTest() {
        Keeper::awakened = 0;
        Keeper::destroyed = 0;
        SceneManager::RegisterScene("Empty", [](platform::Scene&) {});
        SceneManager::RegisterScene("WithKeeper", [](platform::Scene& scene) {
            platform::NodePtr root = Node::Create("SceneRoot");
            platform::NodePtr holder = root->CreateChild("Services");
            holder->AddComponent<Keeper>();
            scene.AddRootNode(root);
        });
        // A root that gets its component before it is put into the scene.
        SceneManager::RegisterScene("KeeperRoot", [](platform::Scene& scene) {
            platform::NodePtr root = Node::Create("KeeperRoot");
            root->AddComponent<Keeper>();
            scene.AddRootNode(root);
        });
    }
    ~ComponentSingletonTest() override { platform::ThreadServices::ResetAll(); }
};

TEST_F(ComponentSingletonTest, CreatedOnFirstUseAndKeptAcrossSceneChanges) {
    SceneManager::LoadScene("Empty");
    Keeper& keeper = Keeper::Instance();
    EXPECT_EQ(&Keeper::Instance(), &keeper);
    // A node made on demand takes the full type name, namespace included, unlike a placed
    // instance, which keeps its node's own name.
    EXPECT_EQ(keeper.GetNode().Name(), "(anonymous namespace)::Keeper");
    SceneManager::LoadScene("Empty");
    // Destruction is deferred, so survival can be judged only after the queue has been emptied.
    Node::FlushPendingDestroys();
    ASSERT_TRUE(Keeper::HasInstance());
    EXPECT_EQ(&Keeper::Instance(), &keeper);
    EXPECT_EQ(Keeper::awakened, 1);
}

TEST_F(ComponentSingletonTest, ThePlacedInstanceSurvivesAndLaterDuplicatesRemoveThemselves) {
    SceneManager::LoadScene("WithKeeper");
    Keeper& first = Keeper::Instance();
    EXPECT_EQ(first.GetNode().Name(), "Services");
    loop.Step();  // the scene is built; the instance moves to the surviving scene

    SceneManager::LoadScene("WithKeeper");  // its new copy is a duplicate
    Node::FlushPendingDestroys();
    EXPECT_EQ(&Keeper::Instance(), &first);
    EXPECT_FALSE(first.IsDestroyed());
    // A null result also means that the first instance no longer sits under SceneRoot.
    EXPECT_EQ(SceneManager::FindNode("SceneRoot/Services"), nullptr);  // the duplicate's node is gone
    EXPECT_EQ(Keeper::awakened, 1);
    EXPECT_EQ(Keeper::destroyed, 0);
}

TEST_F(ComponentSingletonTest, ARootPutIntoItsSceneAfterAwakeStillSurvives) {
    SceneManager::LoadScene("KeeperRoot");
    Keeper& first = Keeper::Instance();
    // The root had no scene yet when its component awoke, so the move has to wait for this step.
    // Done at awake, it would be undone when the scene builder adds the root.
    loop.Step();
    SceneManager::LoadScene("Empty");
    Node::FlushPendingDestroys();
    ASSERT_TRUE(Keeper::HasInstance());
    EXPECT_EQ(&Keeper::Instance(), &first);
}

TEST_F(ComponentSingletonTest, DestroyingTheInstanceLetsANewOneBeMade) {
    Keeper* first = &Keeper::Instance();
    // Takes effect without a flush, so the hook has run and the instance is unregistered by the
    // next line. The old pointer is not used again.
    first->GetNode().DestroyImmediate();
    EXPECT_FALSE(Keeper::HasInstance());
    EXPECT_EQ(Keeper::destroyed, 1);
    // With no instance registered, this builds another and raises the awake count to 2.
    Keeper& second = Keeper::Instance();
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_EQ(Keeper::awakened, 2);
}

}  // namespace
