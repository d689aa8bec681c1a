#pragma once
// A button: a click (pointer click with the primary button, or submit) on an interactable, active
// button raises onClick.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    // What a click does; false when the button ignored it (inactive or not interactable).
    bool Press();
};

}  // namespace platform
