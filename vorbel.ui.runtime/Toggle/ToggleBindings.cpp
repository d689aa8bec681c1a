/*
 * Ties toggle values to node visibility and graphic colours, skipping targets that have gone.
 * Three of the components bind a ToggleWatch in Start, which applies the current value at once and
 * then passes on real changes; the group variant subscribes to onValueChanged itself.
 */
#include "vorbel.ui.runtime/Toggle/ToggleBindings.h"

namespace VorbelGames::UI {

namespace {
void SetAll(const std::vector<platform::WeakNode>& nodes, bool active) {
    for (const auto& weak : nodes)
        if (auto n = weak.lock(); n && !n->IsDestroyed()) n->SetActive(active);
}

void Paint(const std::weak_ptr<platform::Graphic>& weak, platform::Color color) {
    auto g = weak.lock();
    if (g && !g->IsDestroyed()) g->color = color;
}
}  // namespace

// --- ToggleActiveObjects ---

void ToggleActiveObjects::Start() {
    if (auto* toggle = GetComponent<platform::Toggle>())
        _watch.Bind(*toggle, [this](bool isOn) { ManuallyActive(isOn); });
}

void ToggleActiveObjects::ManuallyActive(bool isOn) {
    // The off set goes first, so a node listed in both sets ends up following the on set.
    SetAll(activeObjAtIsOff, !isOn);
    SetAll(activeObjAtIsOn, isOn);
}

// --- ToggleConvertLabelColor ---

void ToggleConvertLabelColor::Start() {
    if (auto* toggle = GetComponent<platform::Toggle>())
        _watch.Bind(*toggle, [this](bool isOn) { Paint(targetGraphic, isOn ? isOnColor : isOffColor); });
}

// --- ToggleGroupConvertLabelColor ---

void ToggleGroupConvertLabelColor::Start() {
    _subscriptions.clear();
    for (const auto& weak : toggle) {
        platform::Toggle* t = Live(weak);
        if (!t) continue;
        // Start paints nothing here: colours come with the first notification, and repeated values
        // repaint. The target graphic is looked up per event, so one swapped in later is coloured.
        _subscriptions.push_back(t->onValueChanged.Subscribe([this, weak](bool isOn) {
            if (platform::Toggle* owner = Live(weak))
                Paint(platform::WeakOf(owner->targetGraphic()), isOn ? onColor : offColor);
        }));
    }
}

// --- ChangeColorByToggleValue ---

void ChangeColorByToggleValue::Start() {
    if (platform::Toggle* t = Live(targetToggle))
        _watch.Bind(*t, [this](bool isOn) {
            if (auto* g = GetComponent<platform::Graphic>()) g->color = isOn ? isOnColor : isOffColor;
        });
}

}  // namespace VorbelGames::UI
