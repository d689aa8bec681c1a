#pragma once
// A scroll view: this node is the viewport, `content` a child that holds the list. Dragging inside
// the viewport or turning the mouse wheel over it moves the content along one axis. The content is
// anchored with its pivot at the viewport's start (top for a vertical view, left for a horizontal
// one); its anchored position along the axis is the scroll position: 0 at the start, up to the
// content's length less the viewport's. The content never leaves that range, but onValueChanged
// hears the position asked for before the clamp, so a drag past the start reports a negative
// one. Put a RectMask on the viewport to clip the content to it.
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    // Canvas units per wheel notch.
    float scrollSensitivity = 60;
    // Called with the position asked for (unclamped) whenever a drag, the wheel or SetPosition
    // moves the content or pushes against either end.
    UiEvent<float> onValueChanged;

    Node* content() const;
    void SetContent(Node* node);

    float position() const;
    // How far the content can scroll: its length less the viewport's, never below 0.
    float MaxPosition() const;
    // Moves the content to `requested` clamped to [0, MaxPosition()]; reports `requested`.
    void SetPosition(float requested);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    // The pointer along the axis in the viewport's units, positive towards the content's end.
    std::optional<float> AlongAxis(Vector2 screenPoint) const;

    WeakNode _content;
    bool _dragging = false;
    float _pressAlong = 0;
    float _startPosition = 0;
};

}  // namespace platform
