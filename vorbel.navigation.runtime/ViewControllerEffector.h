#pragma once
// A view's show/hide animator: fades the view's canvas group and plays one motion with it (a scale
// punch, a roll out of a flat y scale, or a slide from an off-screen position). Hidden and not
// blocking input from creation; blocking as configured once shown; not blocking from the start of
// a hide.
#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiEvent.h"
#include "vorbel.navigation.runtime/NavigationTweens.h"

namespace VorbelGames::Navigation {

class ViewControllerEffector : public platform::Component {
public:
    enum class Style : int32_t { None = 0, Pop = 1, Roll = 2, LocalMoveFrom = 3 };

    // The group to fade; none picks the one on the same node at creation. Given here because the
    // creation hook runs as the component is added.
    explicit ViewControllerEffector(platform::CanvasGroup* canvasGroup_ = nullptr)
        : canvasGroup(canvasGroup_) {}

    platform::CanvasGroup* canvasGroup;
    bool isEnableFade = true;
    float duration = 0.2f;
    bool raycastTarget = true;
    float popScale = 0.1f;
    Style style = Style::Pop;
    platform::EaseSettings ease{};  // quadratic ease-out
    platform::Vector3 localMoveValue{0, 0, 0};
    platform::UiEvent<> Showed;
    platform::UiEvent<> Hid;

    platform::Task<void> ShowAsync(platform::CancellationToken token);
    platform::Task<void> HideAsync(platform::CancellationToken token);
    void ForceShow();
    void ForceHide();
    bool IsInteractable() const { return canvasGroup && canvasGroup->interactable; }
    // The editor's reset: the group on the same node.
    void Reset() { canvasGroup = GetComponent<platform::CanvasGroup>(); }
    platform::Vector3 StartLocalPosition() const { return _startLocalPosition; }

protected:
    void Awake() override;

private:
    platform::Task<void> MotionAsync(bool show, platform::CancellationToken token);

    platform::RectTransform* _rectTransform = nullptr;
    platform::Vector3 _startLocalPosition{0, 0, 0};
};

}  // namespace VorbelGames::Navigation
