/*
 * Checks that TQ_PoolManager turns the rows of the pool table into one pool per category and
 * routes spawns and despawns to them. The start-up order matters: the table is read first,
 * templates are registered from its rows, and only then does the manager's Init build the pools. A
 * sink keeps warnings alone, so the tests can demand silence on good paths and exact text on bad
 * ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/services/pool/TQ_PoolManager.h"
#include "game/services/pool/TQ_Table.h"
#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/UiSystem.h"

using namespace TQ;
using platform::Node;
using platform::NodePtr;

namespace {

using Category = TQ_PoolManager::ePoolMgrCategory;

// Test stand-ins for the game's pooled templates: every row of the shipped table gets one.
void RegisterTestTemplates() {
    // Needs a loaded table, since the rows supply the keys. Path and name are joined as they
    // stand, so "Pool/Block/" and "AddTimeInfo" give "Pool/Block/AddTimeInfo"; the path must bring
    // its own final slash.
    for (const auto& row : TQ_Table::Instance().GetTblPool()) {
        const std::string name = row.templateName;
        platform::TemplateCatalog::Register(row.path + row.templateName,
                                            [name] { return Node::Create(name); });
    }
}

class TQ_PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetAssetRoot(std::filesystem::path(BINGO_SOURCE_DIR) / "assets");
        // The sink captures this fixture, so the earlier one is kept and put back in TearDown
        // before the fixture goes away.
        previousSink = platform::PlatformLog::SetSink([this](platform::LogType type, std::string_view line) {
            if (type == platform::LogType::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        platform::ThreadServices::ResetAll();
        platform::PlatformLog::SetSink(previousSink);
    }
    void StartUp() {
        // Registration walks the rows, and Init needs the factories, so neither step can move up.
        TQ_Table::Instance().Init();
        RegisterTestTemplates();
        TQ_PoolManager::Instance().Init();
    }

    platform::HeadlessLoop loop;
    std::vector<std::string> warnings;
    platform::LogSink previousSink;
};

}  // namespace

TEST_F(TQ_PoolManagerTest, StartUpBuildsTheCategoryPoolsUnderASurvivingHolder) {
    StartUp();
    EXPECT_TRUE(TQ_PoolManager::Instance().bLoaded);
    // The order counts too: Ui comes before Block.
    EXPECT_EQ(platform::PoolManager::Names(), (std::vector<std::string>{"Ui", "Block"}));
    Node* holder = platform::SceneManager::FindNode("PoolManager");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(platform::PoolManager::TryGet("Ui")->group().Parent(), holder);
    // No scene offers a node called PoolManager here, so Init makes the holder itself, as the
    // single root of the scene that survives loads.
    EXPECT_EQ(platform::SceneManager::DontDestroyOnLoadScene().rootCount(), 1u);
    // Preloads from the table: 75 board entries wait in the Ui pool.
    EXPECT_EQ(platform::PoolManager::TryGet("Ui")->GetPrefabPool("GeneratedNumber")->despawnedCount(), 75u);
    TQ_PoolManager::Instance().Init();  // once only
    EXPECT_EQ(platform::PoolManager::Names().size(), 2u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TQ_PoolManagerTest, SpawnsByNameAndByIndexAndDespawnsNowOrLater) {
    StartUp();
    auto& mgr = TQ_PoolManager::Instance();
    NodePtr ball = mgr.SpawnUi("BingoBall");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->activeInHierarchy());
    EXPECT_EQ(ball->Transform().localPosition().xy(), (platform::Vector2{0, 0}));
    NodePtr byIndex = mgr.SpawnUi(1);  // row 1 is the ball
    EXPECT_EQ(byIndex->Name(), "BingoBall");
    NodePtr effect = mgr.SpawnBlock("AddTimeInfo");
    ASSERT_NE(effect, nullptr);

    auto* ui = platform::PoolManager::TryGet("Ui");
    // A delay of 0 returns the node within the call, back under the pool's own group.
    mgr.DeSpawnUi(ball.get(), 0);
    EXPECT_FALSE(ui->IsSpawned(*ball));
    EXPECT_EQ(ball->Parent(), &ui->group());

    // The delay is counted by the loop: after 29 steps the ball is still out, after 31 it is back.
    mgr.DeSpawnUi(byIndex.get(), 0.5f);
    loop.Step(29);
    EXPECT_TRUE(ui->IsSpawned(*byIndex));
    loop.Step(2);
    EXPECT_FALSE(ui->IsSpawned(*byIndex));

    mgr.DeSpawnUi(nullptr, 0);     // nothing
    mgr.DeSpawnUi(ball.get(), 0);  // resting already: nothing
    EXPECT_TRUE(warnings.empty());
    // An unknown name yields null and one warning, so callers have to test the result.
    EXPECT_EQ(mgr.SpawnUi("Nope"), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TQ_PoolManagerTest, DespawningAnUnownedObjectWarnsAndDestroysIt) {
    StartUp();
    auto& mgr = TQ_PoolManager::Instance();
    NodePtr ball = mgr.SpawnUi("BingoBall");
    NodePtr effect = mgr.SpawnBlock("Effect_CannonFire");
    NodePtr stranger = Node::Create("Stranger");
    // Stranger came from Node::Create, so no pool can take it back. The handle still answers after
    // the node is destroyed, which lets the test ask for its state.
    mgr.DeSpawnUi(stranger.get(), 0);
    platform::UiSystem::RunLayoutPass();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "SpawnPool Ui: despawn of Stranger, which no pool made; it is destroyed instead");
    EXPECT_TRUE(stranger->IsDestroyed());
    // Nothing else is lost: the ball is still out and the pools still spawn.
    EXPECT_TRUE(platform::PoolManager::TryGet("Ui")->IsSpawned(*ball));
    EXPECT_NE(mgr.SpawnUi("BingoBall"), nullptr);

    // A Block instance handed to the Ui category goes back to the Block pool.
    mgr.DeSpawnUi(effect.get(), 0);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1],
              "TQ_PoolManager: PoolManager/Block/Effect_CannonFire belongs to the pool Block, not Ui");
    EXPECT_FALSE(effect->IsDestroyed());
    EXPECT_FALSE(platform::PoolManager::TryGet("Block")->IsSpawned(*effect));
    // Getting the very same node back shows that it rested in Block and is free for reuse.
    EXPECT_EQ(mgr.SpawnBlock("Effect_CannonFire"), effect);
}

TEST_F(TQ_PoolManagerTest, ARowWhoseTemplateNoFactoryBuildsIsSkippedWithAWarningNamingTheLine) {
    // StartUp is written out here because the template must disappear after registration but
    // before Init reads the rows.
    TQ_Table::Instance().Init();
    RegisterTestTemplates();
    platform::TemplateCatalog::Unregister("Pool/Block/AddTimeInfo");
    TQ_PoolManager& mgr = TQ_PoolManager::Instance();
    mgr.Init();
    // The line number is looked up, so rows may shift within the table, but index 6 must stay
    // AddTimeInfo.
    const int line = TQ_Table::Instance().GetTblPool(6).lineNumber;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "TQ_PoolManager: TableData/tbl_pool.txt line " + std::to_string(line) +
                               ": no template builds Pool/Block/AddTimeInfo; the row is skipped");
    // The rows before and after it make their entries; the skipped one spawns nothing.
    EXPECT_TRUE(mgr.bLoaded);
    EXPECT_NE(mgr.SpawnUi("BingoBall"), nullptr);
    EXPECT_NE(mgr.SpawnBlock("Effect_CannonFire"), nullptr);
    EXPECT_EQ(mgr.SpawnBlock("AddTimeInfo"), nullptr);
}

TEST_F(TQ_PoolManagerTest, AnExistingSceneNodeHoldsThePools) {
    platform::SceneManager::RegisterScene(
        "EntryPoint", [](platform::Scene& s) { s.AddRootNode(Node::Create("PoolManager")); });
    // The scene has to be loaded before StartUp, because Init looks for an existing PoolManager
    // node and makes a holder only when it finds none.
    platform::Scene scene = platform::SceneManager::LoadScene("EntryPoint");
    StartUp();
    EXPECT_EQ(platform::PoolManager::TryGet("Block")->group().Parent(),
              scene.GetRootGameObjects().front().get());
    // No surviving root means that no second holder was made.
    EXPECT_EQ(platform::SceneManager::DontDestroyOnLoadScene().rootCount(), 0u);
}
