#pragma once
// A slider: a value between min and max (optionally whole numbers) shown by a fill rect and a
// handle rect; pressing or dragging along the slider's track sets the value under the pointer.
#include <memory>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    Node* fillRect() const;
    void SetFillRect(Node* node);
    Node* handleRect() const;
    void SetHandleRect(Node* node);

    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    // Re-anchors the fill and the handle to the value.
    void UpdateVisuals();

protected:
    void OnEnable() override;

private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool ReverseValue() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    bool MayDrag(const PointerEventData& e) const;
    void UpdateDrag(const PointerEventData& e);
    Node* ClickRect() const;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    WeakNode _fill, _handle;
    Vector2 _offset;
};

}  // namespace platform
