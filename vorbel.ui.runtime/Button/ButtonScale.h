#pragma once
// Press scaling for any selectable: placed beside a button (or toggle), it tweens the node's scale
// to `_scale` while the pointer is down on an interactable selectable and springs back on release.
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"

namespace VorbelGames::UI {

class ButtonScale : public platform::Component,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler {
public:
    platform::Vector3 _scale{1.2f, 1.2f, 1};
    float _duration = 0.1f;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void TweenTo(platform::Vector3 scale);

    platform::Vector3 _originalScale{1, 1, 1};
    bool _pressed = false;
    std::shared_ptr<platform::Tweener> _tween;
};

}  // namespace VorbelGames::UI
