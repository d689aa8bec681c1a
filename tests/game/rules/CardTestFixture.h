#pragma once
// A game's cards set up on this thread's match data with fixed stream seeds.
#include <gtest/gtest.h>

#include <vector>

#include "FakeCardHost.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/Pcg32.h"
#include "platform/core/ThreadServices.h"

class CardTestFixture : public ::testing::Test {
protected:
    void SetUp() override { SetUpGame(1, 11); }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    void SetUpGame(int cards, uint64_t seed, std::vector<int> luck = {}) {
        platform::ThreadServices::ResetAll();
        TQ_Util::SetSeedSource([source = platform::Pcg32::FromSeed(seed)](int32_t min, int32_t max) mutable {
            return source.Range(min, max);
        });
        data().playCardType = static_cast<Game_Enum::ePlayCardType>(cards);
        data().InitInstanceData();
        luckIndexList = luck;
        info.Init(host, luckIndexList);
        host.RunAll();  // nothing is pending after set-up, but keep the clock clean
    }

    TQ_DataManager& data() { return TQ_DataManager::Instance(); }
    InGame_BingoCard& card(int i = 0) { return info.bingoCards[static_cast<size_t>(i)]; }

    // Marks the cells at these list indices, however a mark comes about.
    void MarkCells(std::initializer_list<int> indices, int cardIndex = 0) {
        for (int i : indices) card(cardIndex).GetCell(i).SetMarked();
    }
    void MarkLine(int identifier, int cardIndex = 0) {
        for (int i : InGame_BingoCard::LineCells(identifier)) card(cardIndex).GetCell(i).SetMarked();
    }
    void Draw(int number) { data().SetBingoNumber(number); }

    FakeCardHost host;
    InGame_BingoCardInfo info;
    std::vector<int> luckIndexList;
};
