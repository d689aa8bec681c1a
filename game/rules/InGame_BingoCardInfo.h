#pragma once
// The cards of a game (card 0 and card 1; card i is in play when i < playCardType) and the
// queries over all cards in play that the items and the result use.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/rules/InGame_BingoCard.h"

class InGame_BingoCardHost;
class TQ_DataManager;

class InGame_BingoCardInfo {
public:
    static constexpr int32_t CARD_COUNT = 2;
    static constexpr int32_t MIN_LUCK_COUNT = 5;
    static constexpr int32_t MAX_LUCK_COUNT = 10;

    InGame_BingoCardInfo() = default;
    InGame_BingoCardInfo(const InGame_BingoCardInfo&) = delete;
    InGame_BingoCardInfo& operator=(const InGame_BingoCardInfo&) = delete;

    // The luck cells of a game: 5 to 10 distinct list indices, never the centre, drawn from the
    // LUCK_COUNT and LUCK_INDEX streams. The same set applies to every card.
    static void SetLuck(std::vector<int32_t>& luckIndexList);

    // Sets up card 0 then card 1 on this thread's match data; cards not in play are deactivated
    // and draw nothing.
    void Init(InGame_BingoCardHost& host, const std::vector<int32_t>& luckIndexList);
    void ShowCardNumbers();
    void ShowLuck();

    std::array<InGame_BingoCard, CARD_COUNT> bingoCards;

    bool IsActiveCard(int32_t index) const;

    // Both lists are one scratch list: each call empties and refills it.
    const std::vector<int32_t>& GetMarkableNumberList();
    const std::vector<int32_t>& GetCardNumberListExceptBingoBall();

    bool CheckExistCardNumber(int32_t number) const;
    bool CheckRemainGoldenBallNumber(const std::vector<int32_t>& numbers) const;
    bool CheckAllMarkedCardNumber() const;
    std::pair<int32_t, int32_t> CheckGoldenBallCardNumber(int32_t number);
    int32_t GetAllCardMarkingCount() const;
    void CheckAllCardBingoButtonImageObj();
    void SetActiveAllCardBingoButton(bool active);
    void CheckAllCardCoverAll();

    InGame_BingoCardHost& Host() const;
    TQ_DataManager& Data() const;

private:
    int32_t ActiveCount() const;
    // Appends `number` unless it is already in the scratch list.
    void AppendDistinct(int32_t number);

    InGame_BingoCardHost* _host = nullptr;
    TQ_DataManager* _data = nullptr;
    std::vector<int32_t> _numberList;
    std::array<bool, 75> _seen{};
};
