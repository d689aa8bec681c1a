// Argument bags, their pool, request records, and the navigator handing each bag back exactly once.
#include "platform/core/PlatformLog.h"
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"
#include "vorbel.navigation.runtime/NavigationException.h"
#include "vorbel.navigation.runtime/ParametersPool.h"

namespace NavigationTest {
namespace {

// Checks argument bags at two levels. One group calls the bag, the pool and the configuration
// builder directly; the other drives the navigator through pushes and scene changes and then reads
// the pool's counters to learn where each bag went. Warnings are compared through the log lines
// the fixture captures. The pool's counters are static, so the tests reason about differences or
// about a pool they have drained first, and a bag kept by the test still shows whether it was
// emptied on its return.
class ParametersTest : public NavigationFixture {};

TEST_F(ParametersTest, MissingValuesGiveTheDefaultAndWarnWhenAsked) {
    Parameters p;
    p.Add("count", 3);
    p.Add("title", "Hello");
    EXPECT_EQ(p.GetValue<int>("count"), 3);
    EXPECT_EQ(p.GetValue<std::string>("title"), "Hello");
    EXPECT_EQ(p.GetValue<int>("absent"), 0);
    EXPECT_EQ(p.GetValue<std::string>("quiet", false), "");
    EXPECT_TRUE(p.GetValueOrDefault<bool>("is_from_title", true));
    EXPECT_EQ(p.GetValueOrDefault<int>("level", 5), 5);
    EXPECT_EQ(p.GetValueOrDefault<std::string>("name", "x", false), "x");
    EXPECT_EQ(p.GetValueOrDefault<int>("count", 9), 3);
    // The exact list also shows which lookups stay silent: "quiet" and "name" pass false as their
    // last argument, and "count" and "title" are found. A bool default is printed as "True".
    EXPECT_EQ(_logLines,
              (Lines{
                  "[W] [Parameters] Did not find expected value 'absent' in dictionary!",
                  "[W] [Parameters] Did not find expected value 'is_from_title' in dictionary. Set default "
                  "value(True)!",
                  "[W] [Parameters] Did not find expected value 'level' in dictionary. Set default value(5)!",
              }));
}

TEST_F(ParametersTest, AValueOfAnotherTypeIsAnInvalidConversion) {
    Parameters p;
    p.Add("cancel", true);
    // The key is present, so no fallback applies: a stored bool is not turned into a string, nor
    // into an int, and the default of 1 is not used to hide the mismatch.
    EXPECT_THROW(p.GetValue<std::string>("cancel"), InvalidCastException);
    EXPECT_THROW(p.GetValueOrDefault<int>("cancel", 1), InvalidCastException);
}

TEST_F(ParametersTest, AddingAKeyTwiceFailsButSetReplaces) {
    Parameters p;
    p.Add("k", 1);
    EXPECT_THROW(p.Add("k", 2), ArgumentException);
    // The refused Add leaves one entry behind, and Set overwrites it in place: the value goes from
    // 1 to 3 while the count stays 1.
    p.Set("k", 3);
    EXPECT_EQ(p.GetValue<int>("k"), 3);
    EXPECT_EQ(p.Count(), 1u);
}

TEST_F(ParametersTest, PoolHandsOutClearedBagsAndRefusesADoubleRelease) {
    ParametersPtr a = ParametersPool::Get();
    ParametersPtr b = ParametersPool::Get();
    a->Add("x", 1);
    ParametersPool::Release(a);
    // Releasing b after a matters: a check against only the latest returned bag would see b and
    // take a in a second time.
    ParametersPool::Release(b);
    ParametersPool::Release(a);  // already back, with another bag above it
    ParametersPool::Release(nullptr);
    // Four releases leave one message: the repeated one is refused, and the null one passes in
    // silence.
    EXPECT_EQ(WarningsAndErrors(),
              (Lines{"Internal error. Trying to destroy object that is already released to pool."}));
    EXPECT_EQ(ParametersPool::CountInactive(), 2u);
    EXPECT_EQ(ParametersPool::CountAll(), 2u);
    ParametersPtr first = ParametersPool::Get();
    ParametersPtr second = ParametersPool::Get();
    // The two idle bags serve the first two calls, so this one has to create a bag and the total
    // goes from 2 to 3. Had a been stored twice, two of the three pointers would be equal.
    ParametersPtr third = ParametersPool::Get();
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    // The bag held "x" when it was released, so the pool has to empty it before handing it out
    // again.
    EXPECT_EQ(a->Count(), 0u);
    EXPECT_EQ(ParametersPool::CountAll(), 3u);
    EXPECT_EQ(ParametersPool::CountActive(), 3u);
}

TEST_F(ParametersTest, BuilderDefaultsAndNames) {
    Configuration plain = Configuration::Builder().SetName("TitlePage", true).Build();
    EXPECT_EQ(plain.Name(), "TitlePage");
    EXPECT_EQ(plain.TemplateName(), "TitlePage");
    EXPECT_EQ(plain.ToString(), "TitlePage");
    EXPECT_EQ(plain.Layer(), ContentLayer::Page);
    EXPECT_EQ(plain.GetTransitionType(), TransitionType::None);
    EXPECT_TRUE(plain.AutoSorting());
    // No bag was given to the builder, yet the configuration carries an empty one instead of null.
    ASSERT_NE(plain.GetParameters(), nullptr);
    EXPECT_EQ(plain.GetParameters()->Count(), 0u);

    // The true passed to SetName also fills the template name; a later SetTemplateName replaces
    // that alone. With false, as in the last case, the template name stays empty.
    Configuration renamed = Configuration::Builder()
                                .SetName("Alert", true)
                                .SetTemplateName("system_alert")
                                .SetAutoSorting(false)
                                .Build();
    EXPECT_EQ(renamed.Name(), "Alert");
    EXPECT_EQ(renamed.TemplateName(), "system_alert");
    EXPECT_FALSE(renamed.AutoSorting());
    Configuration nameOnly = Configuration::Builder().SetName("Only", false).Build();
    EXPECT_EQ(nameOnly.TemplateName(), "");
}

// Registers views and a scene but loads nothing, so each test decides which bags are out before
// its first scene change.
class PoolReturnTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        RegisterView<TestPage>("Root");
        RegisterView<TestPage>("A");
        RegisterSceneWithRoot("Title", "Root");
    }
};

// A page that notes the keys it was pushed with.
class KeyedPage : public TestPage {
protected:
    // The keys must be noted during the push: by the time the test can look, the bag has been
    // emptied.
    void OnPush(const ParametersPtr& p) override {
        TestPage::OnPush(p);
        for (const auto& [key, value] : p->Entries()) Record("Key(" + key + ")");
    }
};

TEST_F(PoolReturnTest, APushedViewsBagGoesBackToThePoolOnceItIsShown) {
    ChangeSceneNow("Title");
    // The scene change's own bags are back in the pool: take them out, so that only ours can return.
    std::vector<ParametersPtr> earlier;
    while (ParametersPool::CountInactive() > 0) earlier.push_back(ParametersPool::Get());
    // With the idle bags held in the vector, the next Get must create one (created + 1). After the
    // push that bag is reused once, and the last Get creates another, which gives created + 2. A
    // bag returned twice would stop at created + 1.
    const size_t created = ParametersPool::CountAll();
    ParametersPtr bag = ParametersPool::Get();
    bag->Add("ingame_ui", 42);
    auto push = Nav().PushAsync<TestPage>(MakeConfig("A", ContentLayer::Page, TransitionType::None, bag));
    ASSERT_TRUE(Run(push));
    EXPECT_EQ(bag->Count(), 0u);
    EXPECT_EQ(ParametersPool::CountInactive(), 1u);
    // Exactly once: the next two bags are the returned one and a new one.
    EXPECT_EQ(ParametersPool::Get(), bag);
    EXPECT_NE(ParametersPool::Get(), bag);
    EXPECT_EQ(ParametersPool::CountAll(), created + 2);
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_F(PoolReturnTest, SceneChangeMergesTheSceneBagIntoTheRootsAndReturnsBoth) {
    RegisterView<KeyedPage>("Keyed");
    RegisterSceneWithRoot("Keyed", "Keyed");
    ParametersPtr sceneBag = ParametersPool::Get();
    sceneBag->Add("from_scene", std::string("yes"));
    const size_t created = ParametersPool::CountAll();
    ChangeSceneNow("Keyed", TransitionType::None, sceneBag);
    const Lines hooks = TakeHooks();
    // The page records this line, not the scene controller, so the merge has happened before the
    // page's push hook runs.
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Key(from_scene)"), hooks.end());
    EXPECT_EQ(sceneBag->Count(), 0u);
    // The scene bag and the root configuration's own bag are both back, and only once each.
    EXPECT_EQ(ParametersPool::CountAll() - ParametersPool::CountInactive(), 0u) << "created " << created;
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_F(PoolReturnTest, AKeyOnBothTheSceneAndTheRootBagIsADuplicateFailure) {
    class ClashingScene : public TestSceneController {
    public:
        std::optional<Configuration> GetRootViewConfiguration() override {
            // Both bags carry "k", so the merge has to follow Add, which throws, and not Set,
            // which would silently let one value win.
            auto bag = ParametersPool::Get();
            bag->Add("k", 1);
            return Configuration::Builder().SetName("Root", true).SetParameters(bag).Build();
        }
    };
    platform::SceneManager::RegisterScene("Clash", [](platform::Scene& scene) {
        auto root = platform::Node::Create("Clash");
        root->AddComponent<ClashingScene>();
        scene.AddRootNode(root);
    });
    ParametersPtr sceneBag = ParametersPool::Get();
    sceneBag->Add("k", 2);
    auto change = Nav().ChangeSceneAsync(
        Configuration::Builder().SetName("Clash", true).SetParameters(sceneBag).Build());
    // A failed task counts as completed too, so Run returns true here and the exception appears
    // only at GetResult.
    ASSERT_TRUE(Run(change));
    EXPECT_THROW(change.GetResult(), ArgumentException);
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
}

}  // namespace
}  // namespace NavigationTest
