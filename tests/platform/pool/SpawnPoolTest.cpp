/*
 * Checks how a spawn pool hands out, takes back, limits and forgets instances of a template. The
 * fixture registers a template whose factory counts builds and redirects the log so warnings can
 * be compared word for word; most tests then get a pool from MakePool and spawn under `row`.
 * Stepping the loop advances the game time that delayed despawns wait on. Pools are registered by
 * name and a name can't be created twice, so the reset in TearDown has to free "Ui" for the next
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

// Counts its pool notifications.
class Ball : public Component, public IPoolable {
public:
    int spawns = 0, despawns = 0;
    void OnSpawned(SpawnPool&) override { ++spawns; }
    void OnDespawned(SpawnPool&) override { ++despawns; }
};

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory and the log sink below both capture the fixture, so neither may be called
        // once the test object is gone.
        TemplateCatalog::Register("Pool/Ui/BingoBall", [this] {
            ++built;
            auto n = Node::Create("BingoBall");
            n->AddComponent<Ball>();
            return n;
        });
        previousSink = PlatformLog::SetSink([this](LogType type, std::string_view line) {
            if (type == LogType::Warning) warnings.emplace_back(line);
        });
        row = Node::Create("Row");
    }
    void TearDown() override {
        // The reset runs while the sink is still in place, so warnings logged during it go to
        // `warnings`; the sink must go back afterwards because it points into this fixture.
        platform::ThreadServices::ResetAll();
        PlatformLog::SetSink(previousSink);
    }
    // The settings read in order: instances to preload, whether a limit applies, the limit, and
    // whether reaching it recycles the oldest instance instead of refusing. {5, true, 2, false}
    // thus asks for five, is held to two and refuses a third.
    SpawnPool& MakePool(PrefabPoolSettings settings) {
        SpawnPool& pool = PoolManager::Create("Ui");
        pool.CreatePrefabPool("BingoBall", "Pool/Ui/BingoBall", settings);
        return pool;
    }

    HeadlessLoop loop;
    int built = 0;
    std::vector<std::string> warnings;
    LogSink previousSink;
    NodePtr row;
};

}  // namespace

TEST_F(SpawnPoolTest, PreloadedInstancesRestInactiveUnderTheGroupAndComeBackThere) {
    SpawnPool& pool = MakePool({2, false, 0, false});
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool.group().ChildCount(), 2u);
    EXPECT_FALSE(pool.group().GetChild(0)->activeSelf());

    NodePtr a = pool.Spawn("BingoBall", {0, 0, 0}, 0, row.get());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->Parent(), row.get());
    EXPECT_TRUE(pool.IsSpawned(*a));
    EXPECT_EQ(a->GetComponent<Ball>()->spawns, 1);

    pool.Despawn(*a);
    EXPECT_FALSE(pool.IsSpawned(*a));
    EXPECT_TRUE(pool.Owns(*a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->Parent(), &pool.group());
    EXPECT_EQ(a->GetComponent<Ball>()->despawns, 1);
    pool.Despawn(*a);  // resting already: ignored
    EXPECT_EQ(a->GetComponent<Ball>()->despawns, 1);

    // The preloaded instance not used so far has rested longest and becomes b, the returned `a`
    // comes back as c, and d finds nothing resting and is built.
    NodePtr b = pool.Spawn("BingoBall");
    NodePtr c = pool.Spawn("BingoBall");
    NodePtr d = pool.Spawn("BingoBall");
    EXPECT_EQ(built, 3);  // two preloaded, one made on demand
    EXPECT_NE(b, a);      // the instance resting longest goes first
    EXPECT_EQ(c, a);
    EXPECT_EQ(pool.Spawned().size(), 3u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SpawnPoolTest, SpawnPlacesTheInstanceAtItsLocalPositionAndRotation) {
    SpawnPool& pool = MakePool({});
    NodePtr a = pool.Spawn("BingoBall", {-130, 20, 0}, 45, row.get());
    EXPECT_EQ(a->Transform().localPosition().xy(), (Vector2{-130, 20}));
    EXPECT_EQ(a->Transform().localEulerAngles.z, 45);
}

TEST_F(SpawnPoolTest, ALimitRefusesOrRecyclesTheOldest) {
    SpawnPool& refusing = MakePool({5, true, 2, false});
    EXPECT_EQ(built, 2);  // the preload stays within the limit
    NodePtr a = refusing.Spawn("BingoBall");
    NodePtr b = refusing.Spawn("BingoBall");
    EXPECT_EQ(refusing.Spawn("BingoBall"), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "SpawnPool Ui: the limit of 2 instances of BingoBall is reached");

    // A second name is needed because "Ui" is taken. With a limit of 2, the third spawn takes back
    // `first`, the oldest one out, and hands it out again: that makes 1 despawn and 2 spawns for
    // it, and it moves behind `second` in the spawned list.
    SpawnPool& recycling = PoolManager::Create("Block");
    recycling.CreatePrefabPool("BingoBall", "Pool/Ui/BingoBall", {0, true, 2, true});
    NodePtr first = recycling.Spawn("BingoBall", {}, 0, row.get());
    NodePtr second = recycling.Spawn("BingoBall", {}, 0, row.get());
    NodePtr third = recycling.Spawn("BingoBall", {}, 0, row.get());
    EXPECT_EQ(third, first);
    EXPECT_EQ(first->GetComponent<Ball>()->despawns, 1);
    EXPECT_EQ(first->GetComponent<Ball>()->spawns, 2);
    EXPECT_EQ(recycling.Spawned(), (std::vector<NodePtr>{second, first}));
}

TEST_F(SpawnPoolTest, LateDespawnsWaitOnGameTimeAndARespawnCancelsThem) {
    SpawnPool& pool = MakePool({});
    NodePtr a = pool.Spawn("BingoBall");
    // A delay of zero takes effect within the call, without a loop step.
    pool.Despawn(*a, 0.0);
    EXPECT_FALSE(pool.IsSpawned(*a));

    a = pool.Spawn("BingoBall");
    pool.Despawn(*a, 0.5);
    loop.Step(29);  // 0.483 s
    EXPECT_TRUE(pool.IsSpawned(*a));
    // 31 steps at 60 a second make 0.517 s, just past the delay of 0.5 s.
    loop.Step(2);
    EXPECT_FALSE(pool.IsSpawned(*a));

    // Despawned and spawned again before the timer: the old timer must not take the new spawn.
    a = pool.Spawn("BingoBall");
    pool.Despawn(*a, 0.5);
    pool.Despawn(*a);
    NodePtr again = pool.Spawn("BingoBall");
    // The test means something only if the same instance comes back, since the old timer was set
    // on that one. 40 steps are 0.667 s, so its moment passes while the new spawn is out.
    ASSERT_EQ(again, a);
    loop.Step(40);
    EXPECT_TRUE(pool.IsSpawned(*again));
}

TEST_F(SpawnPoolTest, DespawningAnUnownedNodeDestroysItAndLosesNothingElse) {
    SpawnPool& pool = MakePool({1, false, 0, false});
    NodePtr ours = pool.Spawn("BingoBall", {}, 0, row.get());
    auto stranger = row->CreateChild("Stranger");
    pool.Despawn(*stranger);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "SpawnPool Ui: despawn of Row/Stranger, which no pool made; it is destroyed instead");
    // The destroyed state is checked after a layout pass, so a destroy that is put off until then
    // counts as well.
    UiSystem::RunLayoutPass();
    EXPECT_TRUE(stranger->IsDestroyed());
    EXPECT_TRUE(pool.IsSpawned(*ours));
    EXPECT_FALSE(ours->IsDestroyed());
    EXPECT_EQ(pool.GetPrefabPool("BingoBall")->totalCount(), 1u);

    auto other = row->CreateChild("Other");
    PoolManager::Despawn(*other);
    // PoolManager finds the owning pool by itself: `ours` goes back to rest without a warning,
    // while `other` adds the second one.
    PoolManager::Despawn(*ours);
    UiSystem::RunLayoutPass();
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_FALSE(pool.IsSpawned(*ours));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(SpawnPoolTest, InstancesDestroyedOutsideThePoolAreForgotten) {
    SpawnPool& pool = MakePool({});
    NodePtr a = pool.Spawn("BingoBall", {}, 0, row.get());
    // The ball dies with its parent while the pool still counts it as spawned. By the end of the
    // next spawn the pool has dropped it with one warning, which leaves only b in the total.
    row->DestroyImmediate();  // the view holding the ball went away
    NodePtr b = pool.Spawn("BingoBall");
    EXPECT_NE(b, a);
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_EQ(pool.GetPrefabPool("BingoBall")->totalCount(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "SpawnPool Ui: 1 instance(s) of BingoBall were destroyed outside the pool");
}

// Setting up a pool with an unknown template path or a name already in use throws, whereas
// spawning an unknown name only warns and returns null.
TEST_F(SpawnPoolTest, UnknownTemplatesFailAtCreationAndAtSpawn) {
    SpawnPool& pool = PoolManager::Create("Ui");
    try {
        pool.CreatePrefabPool("Nope", "Pool/Ui/Nope", {});
        // Without this, a call that throws nothing would pass unnoticed.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "SpawnPool Ui: no template named Pool/Ui/Nope");
    }
    EXPECT_EQ(pool.Spawn("Nope"), nullptr);
    EXPECT_EQ(warnings.back(), "SpawnPool Ui: no template named Nope to spawn");
    EXPECT_THROW(PoolManager::Create("Ui"), std::invalid_argument);
}

TEST_F(SpawnPoolTest, TheInstantiateHandlerMakesEveryInstance) {
    std::vector<std::string> made;
    // The handler has to be set before MakePool, because preloading already builds an instance
    // there. One preloaded and one built on demand give the two recorded paths, and renaming the
    // nodes does not stop the pool from finding them by prefab name.
    PoolManager::SetInstantiateHandler([&](const std::string& path, const TemplateFactory& factory) {
        made.push_back(path);
        auto n = factory();
        n->SetName("Injected");
        return n;
    });
    SpawnPool& pool = MakePool({1, false, 0, false});
    NodePtr a = pool.Spawn("BingoBall");
    NodePtr b = pool.Spawn("BingoBall");
    EXPECT_EQ(made, (std::vector<std::string>{"Pool/Ui/BingoBall", "Pool/Ui/BingoBall"}));
    EXPECT_EQ(b->Name(), "Injected");
}

TEST_F(SpawnPoolTest, DespawnAllAndPoolsUnderAHolder) {
    auto holder = Node::Create("PoolRoot");
    SpawnPool& pool = PoolManager::Create("Ui", holder.get());
    EXPECT_EQ(pool.group().Parent(), holder.get());
    pool.CreatePrefabPool("BingoBall", "Pool/Ui/BingoBall", {});
    pool.Spawn("BingoBall", {}, 0, row.get());
    pool.Spawn("BingoBall", {}, 0, row.get());
    // Despawning moves both balls from `row` back under the group, so destroying the pool
    // afterwards takes them away together with the group node under the holder.
    pool.DespawnAll();
    EXPECT_EQ(row->ChildCount(), 0u);
    EXPECT_EQ(pool.group().ChildCount(), 2u);
    EXPECT_TRUE(PoolManager::Destroy("Ui"));
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_FALSE(PoolManager::Has("Ui"));
}
