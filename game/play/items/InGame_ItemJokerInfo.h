#pragma once
// The joker's panel in its popup: two balls, one with a number still open on the cards, one with
// a decoy that is not (RIGHT_WRONG_INDEX_FOR_JOKER, REMAIN_CARD_NUMBER_FOR_JOKER and
// FIND_WRONG_NUMBER_FOR_JOKER streams). The pick is marked as the golden ball's; a decoy that
// hits nothing is revealed for 1.2 seconds before the popup closes: the decoy under the oops face,
// the true ball glowing green, the title saying the pick missed. When the selection time runs
// out with nothing picked, the phase closes with nothing marked.
#include <array>
#include <cstdint>
#include <vector>

#include "game/play/InGame_ItemController.h"
#include "game/play/items/InGame_ItemBallView.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class InGame_ItemInfo;
class InGame_ItemJokerInfo;
class InGame_ItemTimeInfo;
class ItemJokerPopupController;

class InGame_ItemJokerBall final : public platform::Component {
public:
    static constexpr platform::Color GLOW_COLOR = platform::Color::FromRgb(0xB388FF, 0.8f);
    static constexpr platform::Color TRUE_GLOW_COLOR = platform::Color::FromRgb(0x69F0AE);

    InGame_ItemBallView view;
    platform::Node* jokerAni = nullptr;  // the reveal of a decoy
    platform::Image* glow = nullptr;     // green on the true ball once a decoy is revealed

    void Init(InGame_ItemJokerInfo& info);
    void SetBall(int32_t number);
    int32_t GetNumber() const { return view.GetNumber(); }
    void PlayReveal();
    bool IsRevealShown() const;
    void ShowTrue();
    bool IsTrueShown() const;
    void OnClick();

private:
    InGame_ItemJokerInfo* _info = nullptr;
};

class InGame_ItemJokerInfo final : public platform::Component {
public:
    static constexpr int32_t BALL_COUNT = 2;
    static constexpr platform::Color TITLE_COLOR = platform::Color::FromRgb(0xFFD54F);
    static constexpr platform::Color MISS_COLOR = platform::Color::FromRgb(0xFF8A80);

    std::array<InGame_ItemJokerBall*, BALL_COUNT> _jokerBallList{};
    InGame_ItemTimeInfo* itemTimeInfo = nullptr;
    platform::Node* imageJoker = nullptr;
    platform::Text* textTitle = nullptr;
    platform::Text* textHint = nullptr;

    // Links the balls and the timer.
    void Init(ItemJokerPopupController& popup, InGame_ItemInfo& itemInfo);
    // The popup shows: the core draws the true number and the decoy, the balls show them.
    void SetActiveJoker();
    void SelectJokerBall(int32_t number);
    // The closing step (the core's): marks the pick, or reveals the decoy and closes later.
    void CloseJoker();
    void SetClose();
    // A decoy was picked: its reveal, the error sound, the shake; touches go nowhere meanwhile.
    void ShowDecoy(int32_t number);
    // The joker ended: the popup closes.
    void OnEnded();

    bool IsFirstIndexCorrect() const;
    int32_t GetSelectedNumber() const;
    const std::vector<int32_t>& GetBallNumbers() const;
    std::vector<InGame_OfferedBall> GetOfferedBalls() const;

private:
    void ShowCaptions(const char* title, const char* hint, platform::Color titleColor);

    ItemJokerPopupController* _popup = nullptr;
    InGame_ItemInfo* _itemInfo = nullptr;
};
