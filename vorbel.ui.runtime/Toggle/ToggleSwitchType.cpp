/*
 * Keeps two image and label pairs in step with a toggle: Bind routes the watch into Apply, which
 * switches the visuals before publishing the value.
 */
#include "vorbel.ui.runtime/Toggle/ToggleSwitchType.h"

namespace VorbelGames::UI {

namespace {
template <typename T>
T* Alive(const std::weak_ptr<T>& weak) {
    auto p = weak.lock();
    return p && !p->IsDestroyed() ? p.get() : nullptr;
}
}  // namespace

void ToggleSwitchType::Start() {
    Bind();
}

void ToggleSwitchType::OnDestroy() {
    _watch.Unbind();
    _state.OnCompleted();
}

void ToggleSwitchType::Bind() {
    // Start and SetState both come here; binding again would make Apply publish the current value
    // a second time.
    if (_watch.IsBound()) return;
    if (platform::Toggle* toggle = Live(_toggle)) _watch.Bind(*toggle, [this](bool isOn) { Apply(isOn); });
}

void ToggleSwitchType::Apply(bool isOn) {
    if (auto* i = Alive(_onImage)) i->SetEnabled(isOn);
    if (auto* l = Alive(_onLabel)) l->SetEnabled(isOn);
    if (auto* i = Alive(_offImage)) i->SetEnabled(!isOn);
    if (auto* l = Alive(_offLabel)) l->SetEnabled(!isOn);
    if (platform::Toggle* toggle = Live(_toggle))
        toggle->SetTargetGraphic(isOn ? Alive(_onImage) : Alive(_offImage));
    _state.OnNext(isOn);
}

void ToggleSwitchType::SetState(bool value) {
    Bind();
    platform::Toggle* toggle = Live(_toggle);
    if (toggle && toggle->isOn() != value) {
        toggle->SetIsOn(value);  // the watch shows and publishes it
        return;
    }
    // Reached when the toggle already holds the value or is gone: no change event would come, so
    // show and publish directly.
    Apply(value);
}

}  // namespace VorbelGames::UI
