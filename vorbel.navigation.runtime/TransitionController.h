#pragma once
// The full-screen fade overlay the navigator runs for TransitionType::Fade: it blocks pointer input
// from the start of ShowAsync to the end of HideAsync and fades its canvas group in and out.
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

class TransitionController : public platform::Component {
public:
    static constexpr float FADE_DURATION = 0.1f;

    bool IsFadeAnimation = true;
    platform::CanvasGroup* SelfCanvasGroup = nullptr;

    virtual platform::Task<void> ShowAsync();
    virtual platform::Task<void> HideAsync();
    // Hidden and not blocking at once (a failed operation must not leave the screen covered).
    void ForceHide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::CancellationTokenSource _destroyCts;
};

}  // namespace VorbelGames::Navigation
