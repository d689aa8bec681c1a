#include "VorbelSDK.Runtime/Service/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"

namespace {

struct Counted : VorbelGames::Singleton<Counted> {
    static inline int constructed = 0;
    Counted() { ++constructed; }
    int value = 0;
};

struct SelfReading : VorbelGames::Singleton<SelfReading> {
    SelfReading() { SelfReading::Instance(); }
};

TEST(Singleton, CreatedOnFirstUseAndResettable) {
    platform::ThreadServices::ResetAll();
    Counted::constructed = 0;
    EXPECT_FALSE(Counted::HasInstance());
    Counted::Instance().value = 5;
    EXPECT_EQ(Counted::Instance().value, 5);
    EXPECT_EQ(Counted::constructed, 1);
    platform::ThreadServices::ResetAll();
    EXPECT_EQ(Counted::Instance().value, 0);
    EXPECT_EQ(Counted::constructed, 2);
}

TEST(Singleton, ReadingTheInstanceFromItsOwnConstructorIsAProgrammingError) {
    EXPECT_THROW(SelfReading::Instance(), std::logic_error);
    EXPECT_FALSE(SelfReading::HasInstance());
}

}  // namespace
