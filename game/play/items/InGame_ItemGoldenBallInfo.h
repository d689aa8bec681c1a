#pragma once
// The golden ball's panel in its popup: it shows what the core offers (up to four numbers still
// open on the cards) and passes the pick on; the core's timer limits the phase and the core marks
// the picks when it closes.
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

    // Links the balls and the timer.
    void Init(ItemGoldenBallPopupController& popup, InGame_ItemInfo& itemInfo);
    // The popup shows: the core draws the offer, the balls show it.
    void SetActiveGoldenBall();
    void SelectGoldenBall(int32_t number);
    // The closing step (the core's): marks the picks, closes the item state and the popup.
    void CloseGoldenBall();
    // The phase ended: no ball can be pressed, the popup closes.
    void OnEnded();
    void ShowCount();

    const std::vector<int32_t>& GetOfferedNumbers() const;
    const std::vector<int32_t>& GetSelectedNumbers() const;
    std::vector<InGame_OfferedBall> GetOfferedBalls() const;

private:
    ItemGoldenBallPopupController* _popup = nullptr;
    InGame_ItemInfo* _itemInfo = nullptr;
};
