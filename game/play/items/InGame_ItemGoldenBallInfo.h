#pragma once
// The golden ball's panel in its popup: up to four numbers still open on the cards (drawn from
// the REMAIN_CARD_NUMBER_FOR_GOLDEN_BALL stream when there are more), one pick within the
// selection time. The picks are marked when the phase closes: on every card in play, scoring
// 100 a cell, 1000 on a luck cell.
#include <array>
#include <cstdint>
#include <vector>

#include "game/play/InGame_ItemController.h"
#include "game/play/items/InGame_ItemBallView.h"
#include "platform/ui/Node.h"

namespace platform {
class Text;
}
class InGame_ItemGoldenBallInfo;
class InGame_ItemInfo;
class InGame_ItemTimeInfo;
class ItemGoldenBallPopupController;

class InGame_ItemGoldenBall final : public platform::Component {
public:
    InGame_ItemBallView view;

    void Init(InGame_ItemGoldenBallInfo& info);
    void SetBall(int32_t number) { view.ShowNumber(GetNode(), number); }
    int32_t GetNumber() const { return view.GetNumber(); }
    void OnClick();

private:
    InGame_ItemGoldenBallInfo* _info = nullptr;
};

class InGame_ItemGoldenBallInfo final : public platform::Component {
public:
    static constexpr int32_t MAX_GOLDEN_BALL_COUNT = 4;

    std::array<InGame_ItemGoldenBall*, MAX_GOLDEN_BALL_COUNT> _goldenBallList{};
    platform::Text* textItemGoldenBallCount = nullptr;
    InGame_ItemTimeInfo* itemTimeInfo = nullptr;
    int32_t remainSelectCount = 0;
    int32_t maxSelectCount = 0;

    // Links the balls, stops the timer.
    void Init(ItemGoldenBallPopupController& popup, InGame_ItemInfo& itemInfo);
    void SetActiveGoldenBall();
    void SelectGoldenBall(int32_t number);
    // The last pick or the timer: marks the picks, closes the item state and the popup.
    void CloseGoldenBall();

    const std::vector<int32_t>& GetOfferedNumbers() const { return _goldenBallNumberList; }
    const std::vector<int32_t>& GetSelectedNumbers() const { return _selectGoldenBallList; }
    std::vector<InGame_OfferedBall> GetOfferedBalls() const;

private:
    void ShowCount();

    ItemGoldenBallPopupController* _popup = nullptr;
    InGame_ItemInfo* _itemInfo = nullptr;
    std::vector<int32_t> _goldenBallNumberList;
    std::vector<int32_t> _selectGoldenBallList;
    bool _closed = true;
};
