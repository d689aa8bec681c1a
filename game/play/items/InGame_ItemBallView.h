#pragma once
// What the golden-ball and joker balls share: a ball drawn like a called ball but without its
// timer, with a button over it and the number it shows.
#include <cstdint>

#include "platform/ui/Node.h"

namespace platform {
class Button;
}
class InGame_BingoBall;

class InGame_ItemBallView {
public:
    InGame_BingoBall* ball = nullptr;
    platform::Button* button = nullptr;

    // Shows `number` on an active, pressable ball.
    void ShowNumber(platform::Node& node, int32_t number);
    void SetPressable(bool pressable);
    bool IsPressable() const;
    int32_t GetNumber() const { return _number; }

    // Builds the ball and its button under `node` (a square of `size`).
    void Build(platform::Node& node, float size);

private:
    int32_t _number = -1;
};
