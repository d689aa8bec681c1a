#pragma once
// A match on the test rig with the game's items, a recorder of the item events, and small
// drivers: grant an item, tap it, mark cells by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/host/MatchRig.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoCardNumberView.h"
#include "game/play/InGame_BingoCardView.h"
#include "game/play/InGame_Ui.h"
#include "game/play/items/InGame_Item.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemRecorder final : public InGame_MatchObserver {
public:
    struct Slot {
        int32_t slot;
        Game_Enum::eItemType item;
    };
    void OnBall(const InGame_EventTime&, int32_t n, bool) override { balls.push_back(n); }
    void OnMark(const InGame_EventTime&, const InGame_MarkEvent& m) override { marks.push_back(m); }
    void OnTimeAdd(const InGame_EventTime&, float seconds) override { timeAdds.push_back(seconds); }
    void OnItemGrant(const InGame_EventTime&, int32_t slot, Game_Enum::eItemType item) override {
        grants.push_back({slot, item});
    }
    void OnItemUse(const InGame_EventTime&, int32_t slot, Game_Enum::eItemType item) override {
        uses.push_back({slot, item});
    }

    std::vector<int32_t> balls;
    std::vector<InGame_MarkEvent> marks;
    std::vector<float> timeAdds;
    std::vector<Slot> grants;
    std::vector<Slot> uses;
};

class ItemMatch : public ::testing::Test {
protected:
    using eItemType = Game_Enum::eItemType;

    void StartPlay(int cards = 1, int playTime = 300, uint64_t seed = 7) {
        MatchOptions options;
        options.seed = seed;
        options.gameParams = {{"CardCount", std::to_string(cards)},
                              {"PlayTime", std::to_string(playTime)},
                              {"BingoBallTime", "2"}};
        options.observer = &recorder;
        rig.Start(options);
        ASSERT_TRUE(rig.Host().HasGame());
        ASSERT_TRUE(rig.RunUntil([&] { return Game().GetStatus() == TQ::eInGameStatus::Play; }, 60L * 30));
        ASSERT_NE(dynamic_cast<InGame_ItemInfo*>(Game().itemInfo), nullptr);
    }

    InGame_Ui& Game() { return rig.Host().Game(); }
    InGame_ItemInfo& Items() { return *dynamic_cast<InGame_ItemInfo*>(Game().itemInfo); }
    TQ_DataManager& Data() { return *Game().data; }
    InGame_BingoCard& Card(int32_t c) { return Game().bingoCardInfo.bingoCards[static_cast<size_t>(c)]; }

    void StepSeconds(double seconds) { rig.Step(static_cast<long>(seconds / rig.Loop().FrameDelta() + 0.5)); }

    // Grants `type` into the first free slot and returns that slot.
    InGame_Item& Grant(eItemType type) {
        const size_t before = Items().GetHaveItemCount();
        Items().AddItem(type);
        EXPECT_EQ(Items().GetHaveItemCount(), before + 1) << "no free slot";
        for (InGame_Item* slot : Items().GetParts().slots)
            if (slot->GetItemType() == type && Held(*slot)) return *slot;
        throw std::logic_error("granted item not found");
    }
    bool Held(const InGame_Item& slot) const { return slot.GetItemType() != eItemType::None; }

    // Taps the slot like a finger and lets the tap land.
    void TapNode(const platform::Node& node, long frames = 3) {
        rig.Tap(node);
        rig.Step(frames);
    }
    void Use(InGame_Item& slot) { TapNode(slot.GetNode()); }

    // Marks every cell of the cards in play whose number is not in `keep` (the free centre stays).
    void MarkAllBut(const std::vector<int32_t>& keep) {
        for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
            if (!Game().bingoCardInfo.IsActiveCard(c)) continue;
            for (int32_t i = 0; i < InGame_BingoCard::CELL_COUNT; ++i) {
                InGame_BingoCardNumber& cell = Card(c).GetCell(i);
                if (cell.CheckMarked() || std::find(keep.begin(), keep.end(), cell.GetNumber()) != keep.end())
                    continue;
                cell.SetMarked();
            }
        }
    }
    // Gives a cell the luck flag (or takes it away) and keeps its number.
    void SetLuck(int32_t card, int32_t index, bool luck) {
        InGame_BingoCardNumber& cell = Card(card).GetCell(index);
        const int32_t number = cell.GetNumber();
        cell.Init(Card(card), luck);
        cell.SetNumber(number);
        cell.Show();
    }
    platform::Node* FindActive(const char* name) { return rig.Host().FindActive(name); }

    MatchRig rig;
    ItemRecorder recorder;
};
