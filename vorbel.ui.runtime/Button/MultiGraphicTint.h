#pragma once
// Colour tint over a set of graphics (a button's icon, caption and background together), shared by
// the buttons that tint more than their target graphic.
#include <memory>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace VorbelGames::UI {

class MultiGraphicTint {
public:
    using Graphics = std::vector<std::weak_ptr<platform::Graphic>>;

    // Every graphic on `root` and below it, inactive ones included (they may be shown later).
    static Graphics GraphicsUnder(const platform::Node& root);
    // The state's colour × the block's multiplier; selected shows the normal colour.
    static platform::Color StateColor(const platform::ColorBlock& colors, platform::SelectionState state);
    // Cross-fades each graphic's renderer colour over the block's fade duration (at once when instant).
    static void CrossFade(const Graphics& graphics, platform::Color color, const platform::ColorBlock& colors,
                          bool instant);
};

}  // namespace VorbelGames::UI
