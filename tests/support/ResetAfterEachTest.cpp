// Linked into every test executable: after each test (its fixture already gone) the thread's
// services go back to new, so no test sees what an earlier one in the same process left.
#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"

namespace {

class ResetAfterEachTest final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { platform::ThreadServices::ResetAll(); }
};

const bool INSTALLED = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return true;
}();

}  // namespace
