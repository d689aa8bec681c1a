// Properties of card generation for any match seed, through the tournament platform's per-match
// random source as a real match seeds it.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "FakeCardHost.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/ThreadServices.h"
#include "platform/tournament/SkillzCrossPlatform.h"
#include "platform/tournament/TournamentLobby.h"

namespace {

using namespace platform::tournament;

// Holds copies of a match's results, so they can be compared after a later match has reset the
// shared data. Both cards are recorded even in a one-card game, where card 1 holds -1 throughout.
struct GameSnapshot {
    std::vector<int> luck;
    std::array<std::array<int, 25>, 2> numbers{};
    bool operator==(const GameSnapshot&) const = default;
};

// Sets up the cards of one match as the game does at its start: streams seeded from the
// platform's Random.Range, the luck cells, then the cards.
struct Game : SkillzMatchDelegate {
    FakeCardHost host;
    InGame_BingoCardInfo info;
    std::vector<int> luck;
    int cards = 1;

    void OnMatchWillBegin(const Match&) override {
        TQ_DataManager& data = TQ_DataManager::Instance();
        // The card count has to be set before Init, which generates numbers only for cards in
        // play.
        data.playCardType = static_cast<Game_Enum::ePlayCardType>(cards);
        // Seeds the random streams, so it has to come before SetLuck and Init, which draw from
        // them.
        data.InitInstanceData();
        InGame_BingoCardInfo::SetLuck(luck);
        // Both cards get the same list and therefore share their luck cells.
        info.Init(host, luck);
    }
    void OnSkillzWillExit() override {}
    void OnProgressionRoomEnter() override {}

    void Play(uint64_t seed, int cardCount) {
        // StartMatch calls back into OnMatchWillBegin, which reads this count, so it is stored
        // first. The cards are ready when Play returns.
        cards = cardCount;
        // A property plays more than one match in a run, so services left over from the match
        // before are dropped first.
        platform::ThreadServices::ResetAll();
        SkillzCrossPlatform::LaunchSkillz(*this);
        MatchSetup setup;
        setup.seed = seed;
        TournamentLobby::Current().StartMatch(setup);
    }
    GameSnapshot Snapshot() const {
        GameSnapshot s;
        s.luck = luck;
        for (size_t c = 0; c < 2; ++c)
            for (int i = 0; i < 25; ++i)
                s.numbers[c][static_cast<size_t>(i)] = info.bingoCards[c].GetCell(i).GetNumber();
        return s;
    }
    // LaunchSkillz was handed this object as its delegate, so the services are reset before the
    // object goes away.
    ~Game() override { platform::ThreadServices::ResetAll(); }
};

void CheckValidCard(const InGame_BingoCard& card, const std::vector<int>& luck) {
    std::set<int> seen;
    for (int letter = 0; letter < 5; ++letter) {
        for (int row = 0; row < 5; ++row) {
            // Each letter has its own band of 15 numbers. Index 17 is letter 3, row 2, and has to
            // hold 45 to 59.
            const int index = letter * 5 + row;
            const InGame_BingoCardNumber& cell = card.GetCell(index);
            if (index == 12) {
                RC_ASSERT(cell.GetNumber() == -1);
                RC_ASSERT(cell.CheckMarked());
                RC_ASSERT(cell.IsStarShown());
                RC_ASSERT(cell.GetOriginalNumber() == 100);
                RC_ASSERT(cell.GetNumberText().empty());
            } else {
                RC_ASSERT(cell.GetNumber() >= letter * 15);
                RC_ASSERT(cell.GetNumber() <= letter * 15 + 14);
                RC_ASSERT(!cell.CheckMarked());
                RC_ASSERT(!cell.IsStarShown());
                // insert reports false for a number already in the set, so this fails on the first
                // repeat within a card.
                RC_ASSERT(seen.insert(cell.GetNumber()).second);
            }
            const bool isLuck = std::find(luck.begin(), luck.end(), index) != luck.end();
            // Comparing both ways also catches a luck cell that is not in the list.
            RC_ASSERT(cell.IsLuck() == isLuck);
        }
    }
}

}  // namespace

RC_GTEST_PROP(CardGeneration, EveryActiveCardIsValidWithFiveToTenSharedLuckCells,
              (uint64_t seed, bool twoCards)) {
    Game game;
    game.Play(seed, twoCards ? 2 : 1);
    const std::set<int> luck(game.luck.begin(), game.luck.end());
    RC_ASSERT(luck.size() == game.luck.size());
    RC_ASSERT(game.luck.size() >= 5u);
    RC_ASSERT(game.luck.size() <= 10u);
    RC_ASSERT(luck.count(12) == 0u);
    // The set is sorted, so its first and last elements bound all the others. Both can be read
    // because at least five entries were asserted above.
    RC_ASSERT(*luck.begin() >= 0);
    RC_ASSERT(*luck.rbegin() < 25);
    // Stops at the cards in play: an unused card holds -1 and would fail the range checks.
    for (int c = 0; c < game.cards; ++c)
        CheckValidCard(game.info.bingoCards[static_cast<size_t>(c)], game.luck);
}

RC_GTEST_PROP(CardGeneration, IsAPureFunctionOfTheMatchSeed, (uint64_t seed, bool twoCards)) {
    Game first;
    first.Play(seed, twoCards ? 2 : 1);
    // Taken before the second match starts, because both games work on the same TQ_DataManager
    // instance.
    const GameSnapshot a = first.Snapshot();
    Game second;
    second.Play(seed, twoCards ? 2 : 1);
    RC_ASSERT(second.Snapshot() == a);
}

RC_GTEST_PROP(CardGeneration, AOneCardGameDrawsNothingForCardOne, (uint64_t seed)) {
    Game two;
    two.Play(seed, 2);
    const int cardOneFirstB = two.info.bingoCards[1].GetCell(0).GetNumber();
    const GameSnapshot twoCards = two.Snapshot();

    Game one;
    one.Play(seed, 1);
    using RT = Game_Enum::eRandomType;
    // 25 cells less the centre make 24 draws. This has to be checked before the last line of the
    // test, which makes one more draw from the same stream.
    RC_ASSERT(TQ_Util::DrawCount(RT::CREAT_CARD_NUMBER_FOR_LETTER) == 24u);
    RC_ASSERT(!one.info.bingoCards[1].IsActive());
    for (int i = 0; i < 25; ++i) RC_ASSERT(one.info.bingoCards[1].GetCell(i).GetNumber() == -1);
    // Card 0 is the same card, and the stream stands exactly where card 1 would have started:
    // its next draw over the full B pool (0-14 in order) is card 1's first number.
    RC_ASSERT(one.Snapshot().numbers[0] == twoCards.numbers[0]);
    RC_ASSERT(TQ_Util::RandomRange(0, 15, RT::CREAT_CARD_NUMBER_FOR_LETTER) == cardOneFirstB);
}
