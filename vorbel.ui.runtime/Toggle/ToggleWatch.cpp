/*
 * Relays a toggle's value to one callback, dropping repeats by comparing with the last value seen.
 */
#include "vorbel.ui.runtime/Toggle/ToggleWatch.h"

namespace VorbelGames::UI {

void ToggleWatch::Bind(platform::Toggle& toggle, std::function<void(bool)> onChange) {
    auto last = std::make_shared<bool>(toggle.isOn());
    auto handler = std::make_shared<std::function<void(bool)>>(std::move(onChange));
    _subscription = toggle.onValueChanged.Subscribe([last, handler](bool value) {
        if (value == *last) return;
        *last = value;
        (*handler)(value);
    });
    (*handler)(*last);
}

}  // namespace VorbelGames::UI
