/*
 * Runs ParticlePoolSystem against a pool manager and a headless loop, checking pool creation,
 * loading, spawning and recycling. SetUp registers one effect template and adds the component to a
 * root node, which already creates the pool. Loading is asynchronous and advances only as the loop
 * runs, so a test that spawns goes through Load first. Captured log lines serve as evidence of how
 * a load ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/services/pool/ParticlePoolSystem.h"
#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/TemplateCatalog.h"

using namespace TQ;

namespace {

class ParticlePoolSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view line) { lines.emplace_back(line); });
        // The load test expects lines tagged [V], so verbose output has to reach the sink.
        VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
        // An effect whose template is laid out in its own way.
        platform::TemplateCatalog::Register("Pool/Effect/Effect_CannonFire", [] {
            // The size, offset and scale are unusual on purpose: a spawn that fell back to plain
            // defaults would fail the layout checks.
            platform::NodePtr node = platform::Node::Create("Effect_CannonFire");
            node->Transform().sizeDelta = {320, 180};
            node->Transform().anchoredPosition = {0, 40};
            node->Transform().localScale = {1.5f, 1.5f, 1};
            return node;
        });
        root = platform::Node::Create("Effects");
        particles = root->AddComponent<ParticlePoolSystem>();
    }
    void TearDown() override {
        root->DestroyImmediate();
        platform::ThreadServices::ResetAll();
    }
    // Drives the loop until the load completes, with a bound of 10. ASSERT_TRUE leaves only this
    // helper, so after a timeout the test is marked failed but its body still carries on.
    void Load(std::vector<std::string> templates) {
        auto load = particles->LoadAsync(std::move(templates));
        ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }, 10));
        load.GetResult();
    }

    platform::HeadlessLoop loop;
    platform::NodePtr root;
    ParticlePoolSystem* particles = nullptr;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(ParticlePoolSystemTest, WakesWithThePoolUnderANodeOfItsName) {
    ASSERT_NE(platform::PoolManager::TryGet("Particle"), nullptr);
    EXPECT_EQ(&particles->Pool(), platform::PoolManager::TryGet("Particle"));
    EXPECT_NE(root->FindChild("Particle"), nullptr);
    // A second one shares the pool.
    platform::NodePtr other = platform::Node::Create("More");
    EXPECT_EQ(&other->AddComponent<ParticlePoolSystem>()->Pool(), &particles->Pool());
    other->DestroyImmediate();
}

TEST_F(ParticlePoolSystemTest, LoadsEachTemplateOnceWithAFrameBetween) {
    auto load = particles->LoadAsync({"Pool/Effect/Effect_CannonFire", "Pool/Effect/Effect_CannonFire"});
    EXPECT_FALSE(load.IsCompleted());  // a frame after each template
    ASSERT_TRUE(loop.RunUntil([&] { return load.IsCompleted(); }, 10));
    // The entry is keyed by the template's name, the last part of the path, and not by the whole
    // path.
    const platform::PrefabPool* prefab = particles->Pool().GetPrefabPool("Effect_CannonFire");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->settings().preloadAmount, 0);
    EXPECT_TRUE(prefab->settings().limitInstances);
    EXPECT_EQ(prefab->settings().limitAmount, 5);
    EXPECT_TRUE(prefab->settings().limitFIFO);
    // Two lines for two equal paths: the start and end are logged per call, and the repeat adds
    // nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[V] [ParticlePoolSystem] Start Load Pool");
    EXPECT_TRUE(lines[1].starts_with("[V] [ParticlePoolSystem] End Load Pool : ")) << lines[1];
}

TEST_F(ParticlePoolSystemTest, SpawnsWithTheTemplatesLayoutAndRecyclesTheOldestAtFive) {
    Load({"Pool/Effect/Effect_CannonFire"});
    platform::NodePtr parent = platform::Node::Create("Parent");
    std::vector<platform::NodePtr> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(particles->Spawn(ParticleType::Effect_CannonFire, parent.get()));
    // This is the sixth spawn, a recycled node, so these checks also prove that reuse keeps the
    // template's layout.
    const auto& t = out.back()->Transform();
    EXPECT_EQ(out.back()->Parent(), parent.get());
    EXPECT_EQ(t.sizeDelta, (platform::Vector2{320, 180}));
    EXPECT_EQ(t.anchoredPosition, (platform::Vector2{0, 40}));
    EXPECT_EQ(t.localScale, (platform::Vector3{1.5f, 1.5f, 1}));
    EXPECT_EQ(out[5], out[0]);  // the sixth is the first one again
    EXPECT_EQ(particles->Pool().GetPrefabPool("Effect_CannonFire")->spawnedCount(), 5u);

    particles->Despawn(*out[1]);
    // A despawned effect rests under the node that carries the component, not under the "Particle"
    // child.
    EXPECT_EQ(out[1]->Parent(), root.get());
    EXPECT_FALSE(out[1]->activeSelf());
    // Only four are still out here, since out[1] went back above. All then hang under root, so
    // destroying parent takes none of them along.
    particles->DespawnAll();
    EXPECT_EQ(particles->Pool().GetPrefabPool("Effect_CannonFire")->spawnedCount(), 0u);
    EXPECT_EQ(out[2]->Parent(), root.get());
    parent->DestroyImmediate();
}
