/*
 * Checks that TemplateCatalog maps a path to a builder function and runs that builder for each
 * instantiation, optionally attaching the result to a parent. Failures differ by cause: an unknown
 * path and a builder that returns nothing throw different exceptions.
 */
#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"
#include "platform/ui/TemplateCatalog.h"

using namespace platform;

namespace {
class TemplateCatalogTest : public ::testing::Test {
protected:
    // The catalogue must start empty in each test, because one of them compares the full list of
    // paths.
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};
}  // namespace

TEST_F(TemplateCatalogTest, InstantiatesUnderAParent) {
    int built = 0;
    TemplateCatalog::Register("Pool/Ui/BingoBall", [&] {
        // Counts builder runs, so a cached or shared node would show up as 1.
        ++built;
        auto n = Node::Create("BingoBall");
        n->CreateChild("Text_Number");
        return n;
    });
    auto parent = Node::Create("Row");
    auto a = TemplateCatalog::Instantiate("Pool/Ui/BingoBall", parent.get());
    auto b = TemplateCatalog::Instantiate("Pool/Ui/BingoBall");
    EXPECT_EQ(built, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), parent.get());
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_NE(a->FindChild("Text_Number"), nullptr);
    EXPECT_EQ(TemplateCatalog::Paths(), (std::vector<std::string>{"Pool/Ui/BingoBall"}));
}

TEST_F(TemplateCatalogTest, UnknownAndEmptyTemplatesFailClearly) {
    // The Try form reports an unknown path with null, where Instantiate throws.
    EXPECT_EQ(TemplateCatalog::TryInstantiate("Nope"), nullptr);
    try {
        TemplateCatalog::Instantiate("Pool/Ui/Nope");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "TemplateCatalog: no template named Pool/Ui/Nope");
    }
    TemplateCatalog::Register("Empty", [] { return NodePtr(); });
    EXPECT_THROW(TemplateCatalog::Instantiate("Empty"), std::runtime_error);
}
