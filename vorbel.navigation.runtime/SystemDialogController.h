#pragma once
// A system dialog of the System layer: on its own stack, above everything, never reached by the
// back key and left in place by scene changes. Closes through its close button.
#include "platform/core/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"
#include "vorbel.navigation.runtime/DialogEndCode.h"
#include "vorbel.navigation.runtime/ViewController.h"

namespace VorbelGames::Navigation {

class SystemDialogController : public ViewController {
public:
    platform::Task<DialogResult> WaitForPopAsync() { return _endCode.Wait(); }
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
