/*
 * Checks the object pool's counts, its handling of wrong releases, and the list pool built for
 * short-lived vectors. Get hands out a raw pointer that the pool goes on owning, and Release puts
 * it back for reuse. The list pools are static and outlive a test, so their counts can start above
 * zero, whereas each ObjectPool here starts empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Pool/ListPool.h"
#include "VorbelSDK.Runtime/Pool/ObjectPool.h"

using namespace VorbelGames::Utility;

namespace {

struct Bag {
    std::vector<int> items;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps error lines only, and holds on to the earlier sink so that TearDown can put it
        // back.
        previous = platform::PlatformLog::SetSink([this](platform::LogType type, std::string_view line) {
            if (type == platform::LogType::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { platform::PlatformLog::SetSink(previous); }
    std::vector<std::string> errors;
    platform::LogSink previous;
};

}  // namespace

TEST_F(ObjectPoolTest, CountsAndActionsFollowGetAndRelease) {
    int gets = 0;
    ObjectPool<Bag> pool([&](Bag&) { ++gets; }, [](Bag& b) { b.items.clear(); });
    Bag* a = pool.Get();
    Bag* b = pool.Get();
    a->items.push_back(1);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(a);
    EXPECT_EQ(pool.CountInActive(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    // Reading through a after its release works because the pool keeps the object alive; the
    // release action has emptied it.
    EXPECT_TRUE(a->items.empty());
    EXPECT_EQ(pool.Get(), a);  // reused, not made again
    EXPECT_EQ(pool.CountAll(), 2);
    // The get action runs for reused elements too: two new bags and one reuse make 3.
    EXPECT_EQ(gets, 3);
    pool.Release(b);
    pool.Release(nullptr);  // nothing to release
    // Only b rests now, since a was handed out again above.
    EXPECT_EQ(pool.CountInActive(), 1);
}

TEST_F(ObjectPoolTest, ASecondReleaseIsReportedAndIgnoredWhereverTheElementRests) {
    ObjectPool<Bag> pool;
    Bag* a = pool.Get();
    Bag* b = pool.Get();
    pool.Release(a);
    pool.Release(a);  // on top of the stack
    pool.Release(b);
    pool.Release(a);  // under b: still caught, so a is never handed out twice
    EXPECT_EQ(errors, (std::vector<std::string>(
                          2, "Internal error. Trying to destroy object that is already released to pool.")));
    EXPECT_EQ(pool.CountInActive(), 2);
    Bag* x = pool.Get();
    Bag* y = pool.Get();
    // Had a been stored twice, both calls could have returned it and two users would share one
    // bag.
    EXPECT_NE(x, y);
    Bag stranger;
    // A pointer the pool did not make throws, while a repeated release is just logged.
    EXPECT_THROW(pool.Release(&stranger), std::invalid_argument);
}

TEST_F(ObjectPoolTest, ListPoolHandsOutClearedLists) {
    std::vector<int>* list = ListPool<int>::Get();
    list->assign({3, 5, 8});
    ListPool<int>::Release(list);
    std::vector<int>* again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    ListPool<int>::Release(again);
}

TEST_F(ObjectPoolTest, SmartListsGoBackWhenTheyEnd) {
    const int before = ListPool<std::string>::Pool().CountInActive();
    {
        auto smart = ListPool<std::string>::GetSmart();
        smart.Add("B");
        smart.AddRange({"I", "N"});
        smart.AddRange(std::vector<std::string>{"G", "O"});
        EXPECT_EQ(smart.Count(), 5);
        std::vector<std::string>& list = smart;
        EXPECT_EQ(&list, &smart.GetList());
        EXPECT_EQ(smart.ToArray(), (std::vector<std::string>{"B", "I", "N", "G", "O"}));
        auto moved = std::move(smart);
        EXPECT_EQ(moved.Count(), 5);
        // The list now belongs to moved alone. The moved-from object refuses use and must not
        // return the list a second time when the block ends.
        EXPECT_THROW(smart.Count(), std::logic_error);
    }
    // Starting from an empty pool, the list made above comes back and the count is 1. Starting
    // from n resting lists, one is taken and returned, so it is n again.
    EXPECT_EQ(ListPool<std::string>::Pool().CountInActive(), std::max(before, 1));
    auto next = ListPool<std::string>::GetSmart();
    EXPECT_EQ(next.Count(), 0);
    next.Dispose();
    // A second Dispose does nothing; releasing the list twice would have logged an error, which
    // the last line rules out.
    next.Dispose();
    EXPECT_TRUE(next.IsDisposed());
    EXPECT_TRUE(errors.empty());
}
