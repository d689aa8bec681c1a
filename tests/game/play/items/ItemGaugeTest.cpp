// The item gauge: pouring, the full effect, full slots and the grants.
#include <array>

#include "tests/game/play/items/ItemTestSupport.h"

namespace {

class ItemGaugeTest : public ItemMatch {
protected:
    // Pours `points` into the empty gauge and waits until they are in.
    void PourAll(int32_t points) {
        Items().AddItemGauge(points);
        ASSERT_TRUE(rig.RunUntil([&] { return !Items().IsFlowAdd(); }, 600));
    }
};

TEST_F(ItemGaugeTest, At900With600PendingItFillsInATenthGrantsEmptiesAndPoursTheRestFromZero) {
    StartPlay();
    PourAll(900);
    ASSERT_EQ(Items().GetGaugeValue(), 900);
    EXPECT_FLOAT_EQ(Items().GetGaugeFill(), 0.9f);
    const double start = rig.Loop().Loop().GetTime().time;
    Items().AddItemGauge(600);
    ASSERT_TRUE(rig.RunUntil([&] { return Items().GetHaveItemCount() == 1; }, 60));
    // 1000 points a second: 100 points in five fixed steps, within the frame that holds the fifth.
    EXPECT_NEAR(rig.Loop().Loop().GetTime().time - start, 0.1, 1.0 / 60 + 1e-6);
    EXPECT_EQ(Items().GetGaugeValue(), 1000);
    EXPECT_TRUE(Items().IsFullAni());
    EXPECT_EQ(Items().GetAddGaugeValue(), 500);
    ASSERT_EQ(recorder.grants.size(), 1u);
    EXPECT_EQ(recorder.grants[0].slot, 0);

    // Nothing pours while the effect plays; it ends with the gauge empty.
    StepSeconds(InGame_ItemInfo::FULL_EFFECT_TIME * 0.5);
    EXPECT_EQ(Items().GetAddGaugeValue(), 500);
    ASSERT_TRUE(rig.RunUntil([&] { return !Items().IsFullAni(); }, 120));
    EXPECT_LE(Items().GetGaugeValue(), 40);  // emptied, then at most two steps of pouring
    ASSERT_TRUE(rig.RunUntil([&] { return !Items().IsFlowAdd(); }, 120));
    EXPECT_EQ(Items().GetGaugeValue(), 500);
    EXPECT_EQ(Items().GetAddGaugeValue(), 0);
    EXPECT_FLOAT_EQ(Items().GetGaugeFill(), 0.5f);
    EXPECT_EQ(Items().GetHaveItemCount(), 1u);
}

TEST_F(ItemGaugeTest, WithEverySlotFullMarksAreLostUntilAnItemIsUsedThenTheGaugeFillsFromZero) {
    StartPlay();
    for (int k = 0; k < InGame_ItemInfo::SLOT_COUNT - 1; ++k) Grant(eItemType::Item_AddTime);
    // The last slot filled by the gauge itself: the effect ends with the pending points dropped.
    PourAll(900);
    Items().AddItemGauge(600);
    ASSERT_TRUE(rig.RunUntil([&] { return Items().GetHaveItemCount() == InGame_ItemInfo::SLOT_COUNT; }, 60));
    EXPECT_TRUE(Items().IsGaugeFullShown());
    ASSERT_TRUE(rig.RunUntil([&] { return !Items().IsFullAni(); }, 120));
    EXPECT_EQ(Items().GetGaugeValue(), 0);
    EXPECT_EQ(Items().GetAddGaugeValue(), 0);
    EXPECT_FALSE(Items().IsFlowAdd());
    EXPECT_TRUE(Items().IsGaugeFullShown());
    EXPECT_FLOAT_EQ(Items().GetGaugeFill(), 1.0f);

    // Further marks change nothing.
    Items().AddItemGauge(600);
    StepSeconds(1);
    EXPECT_EQ(Items().GetGaugeValue(), 0);
    EXPECT_EQ(Items().GetAddGaugeValue(), 0);
    EXPECT_TRUE(Items().IsGaugeFullShown());

    // A use shows the gauge empty; the next points pour from 0.
    Use(*Items().GetParts().slots[0]);
    EXPECT_EQ(Items().GetHaveItemCount(), static_cast<size_t>(InGame_ItemInfo::SLOT_COUNT - 1));
    EXPECT_FALSE(Items().IsGaugeFullShown());
    EXPECT_FLOAT_EQ(Items().GetGaugeFill(), 0.0f);
    PourAll(400);
    EXPECT_EQ(Items().GetGaugeValue(), 400);
    // The next grant fills the slot that was emptied.
    Items().AddRandomItem();
    EXPECT_NE(Items().GetParts().slots[0]->GetItemType(), eItemType::None);
    EXPECT_EQ(recorder.grants.back().slot, 0);
}

TEST(ItemGrantTable, EachTypeTakesAHundredDrawsAndTheBoosterNone) {
    const std::array<std::pair<int32_t, Game_Enum::eItemType>, 14> table{{
        {0, Game_Enum::eItemType::Item_FreeMarking},
        {99, Game_Enum::eItemType::Item_FreeMarking},
        {100, Game_Enum::eItemType::Item_AddTime},
        {199, Game_Enum::eItemType::Item_AddTime},
        {200, Game_Enum::eItemType::Item_Wind},
        {299, Game_Enum::eItemType::Item_Wind},
        {300, Game_Enum::eItemType::Item_GoldenBall},
        {399, Game_Enum::eItemType::Item_GoldenBall},
        {400, Game_Enum::eItemType::Item_Cannon},
        {499, Game_Enum::eItemType::Item_Cannon},
        {500, Game_Enum::eItemType::Item_Joker},
        {599, Game_Enum::eItemType::Item_Joker},
        {600, Game_Enum::eItemType::Item_LockBingoBallTime},
        {699, Game_Enum::eItemType::Item_LockBingoBallTime},
    }};
    for (const auto& [draw, type] : table) EXPECT_EQ(InGame_MatchCore::ItemTypeForDraw(draw), type) << draw;
}

TEST_F(ItemGaugeTest, OverAHundredThousandGrantsEachTypeComesWithinOnePointOfASeventh) {
    StartPlay();
    constexpr int GRANTS = 100000;
    std::map<eItemType, int> counts;
    InGame_Item& first = *Items().GetParts().slots[0];
    for (int k = 0; k < GRANTS; ++k) {
        Items().AddRandomItem();
        ++counts[first.GetItemType()];
        Items().RemoveItem(first);
        // Each grant starts its slot's show animation; frames let the killed ones go.
        if (k % 100 == 99) rig.Step();
    }
    EXPECT_EQ(counts.count(eItemType::Item_BallBooster), 0u);
    EXPECT_EQ(counts.count(eItemType::None), 0u);
    EXPECT_EQ(counts.size(), 7u);
    for (const auto& [type, count] : counts)
        EXPECT_NEAR(static_cast<double>(count) / GRANTS, 1.0 / 7, 0.01) << Game_Enum::ToName(type);
    EXPECT_EQ(recorder.grants.size(), static_cast<size_t>(GRANTS));
}

TEST_F(ItemGaugeTest, AGrantShowsTheTypesIconInTheFirstFreeSlotAndTheBarFullWhenEverySlotHolds) {
    StartPlay();
    InGame_Item& a = Grant(eItemType::Item_Wind);
    InGame_Item& b = Grant(eItemType::Item_Cannon);
    EXPECT_EQ(a.GetSlotIndex(), 0);
    EXPECT_EQ(b.GetSlotIndex(), 1);
    EXPECT_TRUE(a.IsIconShown());
    EXPECT_EQ(a.GetParts().iconImage->sprite, "Ui/Item/Item_Wind");
    EXPECT_TRUE(a.IsInteractable());
    EXPECT_FALSE(Items().GetParts().slots[2]->IsInteractable());
    EXPECT_FALSE(Items().IsGaugeFullShown());
    Grant(eItemType::Item_Joker);
    Grant(eItemType::Item_Joker);
    EXPECT_TRUE(Items().IsGaugeFullShown());
    // A fifth grant finds no slot and draws nothing.
    Items().AddRandomItem();
    EXPECT_EQ(recorder.grants.size(), 4u);
    EXPECT_EQ(rig.Host().ItemSlotTypes(),
              (std::vector<eItemType>{eItemType::Item_Wind, eItemType::Item_Cannon, eItemType::Item_Joker,
                                      eItemType::Item_Joker}));
}

}  // namespace
