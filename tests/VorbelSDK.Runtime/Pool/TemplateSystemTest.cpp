/*
 * Covers finding, spawning and despawning templates through TemplateSystem, and a simpler pool
 * that reuses nodes under a resting parent. The fixture registers factories by path, loads one
 * category and spawns under a child of the scene node. Creation and destruction can be replaced by
 * hooks. Async spawning finishes during a loop step, so those checks must step the loop before
 * reading the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Pool/SimpleTemplatePool.h"
#include "VorbelSDK.Runtime/Pool/TemplateSystem.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/ui/UiSystem.h"

using namespace VorbelGames::Utility;
using namespace platform;

namespace {

class TemplateSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same name is registered under two paths, so the path of a result shows which kind of
        // lookup found it.
        for (const char* path : {"Templates/Particle/Spark", "Views/Effects/Spark"})
            TemplateCatalog::Register(path, [] { return Node::Create("Spark"); });
        host = Node::Create("Scene");
        templates = host->AddComponent<TemplateSystem>();
        templates->SetRootPath("Templates");
        templates->Load("Effects", {{"Spark", "Views/Effects", 5}});
        parent = host->CreateChild("Parent");
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    HeadlessLoop loop;
    NodePtr host;
    TemplateSystem* templates = nullptr;
    NodePtr parent;
};

// Returns the exception's text, or "no failure" when nothing was thrown, so a call that wrongly
// succeeds fails the comparison with a readable value.
std::string MessageOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

}  // namespace

TEST_F(TemplateSystemTest, FindsTemplatesByCatalogueOrByPath) {
    // The loaded entry supplies the folder: "Views/Effects" plus "Spark".
    EXPECT_EQ(templates->GetTemplate("Effects", "Spark").path, "Views/Effects/Spark");
    // Resources needs no loaded category. It joins root path, category and name, here "Templates",
    // "Particle" and "Spark".
    EXPECT_EQ(templates->GetTemplate("Particle", "Spark", TemplateSystem::From::Resources).path,
              "Templates/Particle/Spark");
    // This lookup reports its failure by an empty result and does not throw, unlike the failing
    // ones below.
    EXPECT_FALSE(templates->GetTemplate("Effects", "Spark", TemplateSystem::From::Addressable));
    EXPECT_EQ(MessageOf([&] { templates->GetTemplate("Nope", "Spark"); }),
              "TemplateSystem: no category Nope");
    EXPECT_EQ(MessageOf([&] { templates->GetTemplate("Effects", "Smoke"); }),
              "TemplateSystem: no template Smoke in category Effects");
    EXPECT_EQ(
        MessageOf([&] { templates->GetTemplate("Particle", "Smoke", TemplateSystem::From::Resources); }),
        "Templates/Particle/Smoke 를 찾을수 없다.");
}

TEST_F(TemplateSystemTest, SpawnAndDespawnGoThroughTheHooksWhenSet) {
    NodePtr spark = templates->Spawn("Effects", "Spark", parent.get(), {10, 20, 0}, 90);
    EXPECT_EQ(spark->Parent(), parent.get());
    EXPECT_EQ(spark->Transform().localPosition().xy(), (Vector2{10, 20}));
    templates->Despawn(*spark);
    // Destruction is checked after a layout pass, not straight after Despawn; the async test below
    // does the same.
    UiSystem::RunLayoutPass();
    EXPECT_TRUE(spark->IsDestroyed());

    std::vector<std::string> hooks;
    templates->InstantiateDelegates = [&](const TemplateSystem::Template& t, Vector3, float, Node*) {
        hooks.push_back("make " + t.path);
        // The hook has to make the node itself, and what it returns is what Spawn works with.
        return t.factory();
    };
    // Records the name and leaves the node alone.
    templates->DestroyDelegates = [&](Node& n) { hooks.push_back("destroy " + n.Name()); };
    NodePtr made = templates->Spawn("Effects", "Spark", parent.get());
    templates->Despawn(*made);
    EXPECT_EQ(hooks, (std::vector<std::string>{"make Views/Effects/Spark", "destroy Spark"}));
}

TEST_F(TemplateSystemTest, SpawnAsyncBuildsAfterTheLoadAndHonoursCancellation) {
    auto task = templates->SpawnAsync("Effects", "Spark", parent.get(), false);
    EXPECT_FALSE(task.IsCompleted());
    loop.Step();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    NodePtr spark = task.GetResult();
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->Parent(), parent.get());

    CancellationTokenSource cts;
    auto cancelled = templates->SpawnAsync("Effects", "Spark", parent.get(), true, cts.Token());
    // Cancelled before the step in which the load would finish, so the task ends as cancelled and
    // not with a node.
    cts.Cancel();
    loop.Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    UiSystem::RunLayoutPass();
    // The one child left is the first spark.
    EXPECT_EQ(parent->ChildCount(), 1u);  // the late instance was released again

    auto addressable =
        templates->SpawnAsync("Effects", "Spark", parent.get(), true, {}, TemplateSystem::From::Addressable);
    // Fails without a step: the task is already faulted when the call returns.
    ASSERT_TRUE(addressable.IsFaulted());
    EXPECT_EQ(MessageOf([&] { addressable.GetResult(); }),
              "Spark로 에셋틀 찾으려면 VB_ADDRESSABLE_SUPPORT를 Define Symbols에 선언해줘야 한다.");
}

TEST(SimpleTemplatePoolTest, SpawnsUnderAParentAndRestsUnderTheDefault) {
    auto defaultParent = Node::Create("Stars");
    auto list = Node::Create("List");
    list->CreateChild("Header");
    int made = 0;
    SimpleTemplatePool pool(
        *defaultParent,
        [&] {
            ++made;
            return Node::Create("Star");
        },
        2);
    pool.IsSmartName = true;
    // Two nodes are made up front and rest under the default parent.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(defaultParent->ChildCount(), 2u);

    NodePtr a = pool.Spawn(*list);
    // Changed on purpose, to see that the next spawn of this node resets the scale.
    a->Transform().localScale = {3, 3, 1};
    NodePtr b = pool.Spawn(*list);
    NodePtr c = pool.Spawn(*list);
    // The first two spawns use up the prepared nodes and the third calls the factory.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(a->Name(), "Item 0");
    // The number counts spawned items and not siblings: c is child 3, because Header takes index
    // 0, yet its name says 2.
    EXPECT_EQ(c->Name(), "Item 2");
    EXPECT_EQ(list->GetChild(3), c.get());  // last among its siblings
    EXPECT_TRUE(c->activeSelf());

    pool.Despawn(*a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->Parent(), defaultParent.get());
    NodePtr again = pool.Spawn(*list);
    // b and c are still out, so a is the one node at rest and no new one is made.
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->Transform().localScale, (Vector3{1, 1, 1}));

    pool.ForceDespawnAll();
    // Header stays, as it did not come from the pool.
    EXPECT_EQ(list->ChildCount(), 1u);
    EXPECT_EQ(pool.CountOut(), 0);
    EXPECT_EQ(pool.CountAll(), 3);
}
