#pragma once
// One entry of the called-number board: its number, whether it has been called, and the newest
// mark with its pulse while it is the latest call.
#include <array>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class InGame_GeneratedNumber final : public platform::Component {
public:
    static constexpr float PULSE_TIME = 0.6f;

    struct Parts {
        platform::Image* background = nullptr;
        platform::Node* calledMark = nullptr;
        platform::Node* newestMark = nullptr;
        platform::Text* numberText = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    // Colours of the number: 0 not called, 1 newest call, 2 called earlier.
    static const std::array<platform::Color, 3> colorNumber;

    void SetUp(int32_t number);
    void SetNewest();
    void SetEarlier();

    int32_t GetNumber() const { return _number; }
    bool isChecked = false;
    bool isEnableAni = true;
    int32_t GetColorIndex() const { return _colorIndex; }
    bool IsNewestMarkShown() const;
    bool IsCalledMarkShown() const;

private:
    void SetColor(int32_t index);
    void Pulse();

    Parts _parts;
    int32_t _number = -1;
    int32_t _colorIndex = 0;
};
