/*
 * Checks text lookup under the asset root and the release of unused cached assets. Each test gets
 * a temporary root with one table in it, removed afterwards. A cache joins the unloading by
 * registering a handler; a request made through Resources runs it on the next loop step, and the
 * cache then drops the entries that only it still holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/MainLoop.h"
#include "platform/core/ThreadServices.h"
#include "platform/scene/AssetCache.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("bingo-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(root / "TableData");
        std::ofstream(root / "TableData" / "tbl_pool.txt") << "index\tcategory\n";
        Resources::SetAssetRoot(root);
    }
    void TearDown() override {
        platform::ThreadServices::ResetAll();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

}  // namespace

TEST_F(ResourcesTest, TextResourcesAreFoundWithoutTheirExtension) {
    EXPECT_EQ(Resources::LoadText("TableData/tbl_pool"), std::optional<std::string>("index\tcategory\n"));
    EXPECT_EQ(Resources::LoadText("TableData/tbl_pool.txt"), std::optional<std::string>("index\tcategory\n"));
    EXPECT_EQ(Resources::LoadText("TableData/missing"), std::nullopt);
    EXPECT_EQ(Resources::Locate("TableData/tbl_pool"), root / "TableData" / "tbl_pool.txt");
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsWhatNobodyHolds) {
    AssetCache<int> cache;
    const int handler = Resources::AddUnloadHandler([&] { return cache.UnloadUnused(); });
    auto held = cache.GetOrLoad("Ui/BingoBalls/BBall", [] { return std::make_shared<int>(1); });
    // The result is not kept, so the cache is the only holder of this entry.
    cache.GetOrLoad("Ui/BingoBalls/IBall", [] { return std::make_shared<int>(2); });
    // The loader that gives 99 must not run, because the path is already cached.
    EXPECT_EQ(cache.GetOrLoad("Ui/BingoBalls/BBall", [] { return std::make_shared<int>(99); }), held);
    EXPECT_EQ(cache.Count(), 2u);

    HeadlessLoop loop;
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_EQ(cache.Count(), 2u);  // on the next frame
    loop.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(Resources::lastUnloadedCount(), 1u);
    EXPECT_EQ(cache.Find("Ui/BingoBalls/BBall"), held);

    // With the handler gone, the entry stays although held is released and another unload runs.
    // The handler refers to the local cache, so it must not outlast it.
    Resources::RemoveUnloadHandler(handler);
    held.reset();
    loop.Step();
    Resources::UnloadUnusedAssets();
    loop.Step();
    EXPECT_EQ(cache.Count(), 1u);
}
