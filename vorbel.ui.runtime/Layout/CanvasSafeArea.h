#pragma once
// Safe-area layout for notched screens.
// - CanvasSafeArea fits `panel` to the screen's safe area by its anchors (at start).
// - BaseFrame::CanvasSafeAreaIgnore lets an object inside such a panel reach past the insets again.
// Both have test variants with fixed areas for checking layouts without a notched device.
#include <optional>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace VorbelGames::UI {

class CanvasSafeArea : public platform::Component {
public:
    enum class Variant {
        Device,        // the screen's safe area
        Test,          // x 0, y 102, the screen's width, height 2202
        LandscapeTest  // anchors (0,0)-(1,1), size delta −(100, 20), anchored position +10 in y
    };
    static constexpr float TEST_Y = 102;
    static constexpr float TEST_HEIGHT = 2202;

    platform::WeakNode panel;  // none: this node
    Variant variant = Variant::Device;

    // Applies the variant now (Start does it once).
    void Apply();
    // Anchors the panel to `safeArea` (pixels) of a screen of `screenSize` pixels.
    void ApplySafeArea(platform::Rect safeArea, platform::Vector2 screenSize);

protected:
    void Start() override;

private:
    platform::RectTransform* Panel();
};

}  // namespace VorbelGames::UI

namespace BaseFrame {

class CanvasSafeAreaIgnore : public platform::Component {
public:
    enum class StretchType { Full = 0, Horizontal = 1 };

    platform::WeakNode rect;  // none: this node
    bool useTestValues = false;

    // Classifies the anchors and applies the screen's safe-area insets (Start does it once).
    void Apply();
    // The editor's reset: take this node's own rectangle, then apply.
    void Reset();
    // Full for anchors (0,0)-(1,1); Horizontal for (0,0)-(1,0) with pivot (0.5, 0); else none.
    static std::optional<StretchType> Classify(const platform::RectTransform& t);
    std::optional<StretchType> stretchType() const { return _stretchType; }

protected:
    void Start() override;

private:
    platform::RectTransform* Target();
    std::optional<StretchType> _stretchType;
};

}  // namespace BaseFrame
