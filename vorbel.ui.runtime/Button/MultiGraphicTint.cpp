/*
 * Gathers graphics as weak handles, works out a state's tint and fades the surviving graphics to
 * it. Nothing is stored here: the calling button keeps the list and passes it back for each
 * transition.
 */
#include "vorbel.ui.runtime/Button/MultiGraphicTint.h"

namespace VorbelGames::UI {

using platform::Color;
using platform::SelectionState;

MultiGraphicTint::Graphics MultiGraphicTint::GraphicsUnder(const platform::Node& root) {
    Graphics out;
    for (platform::Graphic* g : root.GetComponentsInChildren<platform::Graphic>(true))
        out.push_back(platform::WeakOf(g));
    return out;
}

Color MultiGraphicTint::StateColor(const platform::ColorBlock& colors, SelectionState state) {
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        case SelectionState::Normal:
        case SelectionState::Selected:
            break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha too: opaque white with a multiplier of 0.5 becomes 0.5 in all
    // four channels.
    return c * Color{m, m, m, m};
}

void MultiGraphicTint::CrossFade(const Graphics& graphics, Color color, const platform::ColorBlock& colors,
                                 bool instant) {
    for (const auto& weak : graphics) {
        auto g = weak.lock();
        // The handles do not keep graphics alive, so ones destroyed since the search are skipped
        // and stay in the list.
        if (!g || g->IsDestroyed()) continue;
        g->CrossFadeColor(color, instant ? 0.0f : colors.fadeDuration, true, true);
    }
}

}  // namespace VorbelGames::UI
