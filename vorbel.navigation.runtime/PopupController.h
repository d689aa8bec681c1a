#pragma once
// A popup of the Popup layer. It closes through its close button or the back key, and hands its end
// code to whoever waits for it to be popped (Close when its code set none).
#include "platform/core/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"
#include "vorbel.navigation.runtime/DialogEndCode.h"
#include "vorbel.navigation.runtime/ViewController.h"

namespace VorbelGames::Navigation {

class PopupController : public ViewController {
public:
    // Ends with the end code once the popup has been popped; as cancelled when it is destroyed
    // first. Calls before the pop share one promise.
    platform::Task<DialogResult> WaitForPopAsync() { return _endCode.Wait(); }

    // The close button's click event: a click calls OnClickClose.
    void SetCloseButton(platform::UiEvent<>& onClick);
    void SetCloseButton(platform::Button& button) { SetCloseButton(button.onClick); }

    virtual void OnClickClose();

protected:
    void OnDestroy() override;
    void OnPush(const ParametersPtr& parameters) override;
    void OnPopComplete() override;
    void SetResult(DialogResult code) { _endCode.Set(code); }

private:
    DialogEndCode _endCode;
    platform::Subscription _closeClick;
};

}  // namespace VorbelGames::Navigation
