#pragma once
// A toast: a short message that comes in with its effector, stays for a while on game time (so a
// paused game holds it up) and fades out again. A new message while one is up starts over.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "vorbel.navigation.runtime/ViewControllerEffector.h"

namespace VorbelGames {

struct ToastMessage {
    std::string Message;
    float Duration = 0;
};

class ToastMessageController : public platform::Component {
public:
    static constexpr float DEFAULT_TERM = 2.0f;

    ToastMessageController(Navigation::ViewControllerEffector* effector, platform::Image* background,
                           platform::Text* text);

    float disableTerm = DEFAULT_TERM;

    // Shows the message for `term` seconds of game time (0: disableTerm), then hides it.
    void Show(const std::string& message, float term = 0);
    void Show(const ToastMessage& toast) { Show(toast.Message, toast.Duration); }
    // The same, as a task that ends once the toast has hidden again (cancelled when a newer
    // message or the toast's destruction stops it).
    platform::Task<void> WaitForShow(const std::string& message, float term = 0);
    void ForceShow();
    void ForceHide();
    void SetBgColor(platform::Color color);
    void SetTextColor(platform::Color color);

    Navigation::ViewControllerEffector* contentEffector() const;
    platform::Image* contentBg() const;
    platform::Text* msgText() const;

protected:
    void OnDestroy() override;

private:
    void StopRoutine();
    platform::Task<void> ShowRoutine(float term, platform::CancellationToken token);

    std::weak_ptr<Navigation::ViewControllerEffector> _contentEffector;
    std::weak_ptr<platform::Image> _contentBg;
    std::weak_ptr<platform::Text> _msgText;
    platform::CancellationTokenSource _cts;  // cancelled when the toast is destroyed
    std::optional<platform::CancellationTokenSource> _routineCts;
};

// Marks the object that carries the application's toast.
class ToastMessageHelper : public platform::Component {};

}  // namespace VorbelGames
