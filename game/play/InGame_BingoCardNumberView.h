#pragma once
// The view of one cell: its letter background, the number, the daub with its number, the star of
// a free mark, the bingo look, the luck marks and the press button. It draws what the cell says
// and plays the animation each change asks for.
#include <cstdint>

#include "platform/ui/Node.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform
class InGame_BingoCardNumber;

class InGame_BingoCardNumberView final : public platform::Component {
public:
    static constexpr float APPEAR_TIME = 0.2f;
    static constexpr float MARK_TIME = 0.25f;
    static constexpr float BINGO_TIME = 0.3f;
    static constexpr float WRONG_TOUCH_TIME = 0.3f;
    static constexpr float LUCK_SCALE_TIME = 0.4f;
    static constexpr float LUCK_FADE_TIME = 0.4f;

    struct Parts {
        platform::CanvasGroup* group = nullptr;  // visibility (alpha)
        platform::Image* background = nullptr;
        platform::Text* numberText = nullptr;
        platform::Node* markedMark = nullptr;
        platform::Text* markedNumberText = nullptr;
        platform::Node* star = nullptr;
        platform::Node* bingoLook = nullptr;
        platform::Node* luckBack = nullptr;
        platform::Node* luckFront = nullptr;
        platform::Button* button = nullptr;
        platform::Node* content = nullptr;  // what the animations move
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Draws the cell's state as it is.
    void Refresh(const InGame_BingoCardNumber& cell);
    void PlayAppear();
    void PlayMark(bool isLuck);
    void PlayBingo();
    void PlayWrongTouch();
    void PlayLuckReveal();

private:
    void PlayLuckFront(bool keepBackOnScale);

    Parts _parts;
    bool _luckBackShown = false;
};
