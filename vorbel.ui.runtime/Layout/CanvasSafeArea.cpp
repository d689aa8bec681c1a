/*
 * Lays out rectangles against the screen's safe area in two ways. CanvasSafeArea writes the area
 * into its panel's anchors as fractions of the screen, while CanvasSafeAreaIgnore leaves the
 * anchors alone, reads from them how its target stretches and enlarges it to suit. Both find their
 * rectangle through TransformOf and apply once at start, so a later change of the safe area needs
 * another Apply.
 */
#include "vorbel.ui.runtime/Layout/CanvasSafeArea.h"

#include "platform/ui/Screen.h"

namespace {
// Compares the squared distance, so points closer than about 0.00001 count as equal despite
// rounding.
bool Near(platform::Vector2 a, platform::Vector2 b) {
    const platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

// An unset handle means this node; a handle whose node has gone means nothing.
platform::RectTransform* TransformOf(const platform::WeakNode& weak, platform::Node& fallback) {
    const platform::WeakNode none;
    // Locking gives null both for a handle never set and for one whose node has gone; only the
    // ownership comparison tells them apart.
    if (!weak.owner_before(none) && !none.owner_before(weak)) return &fallback.Transform();
    auto n = weak.lock();
    return n && !n->IsDestroyed() ? &n->Transform() : nullptr;
}
}  // namespace

namespace VorbelGames::UI {

platform::RectTransform* CanvasSafeArea::Panel() {
    return TransformOf(panel, GetNode());
}

void CanvasSafeArea::Start() {
    Apply();
}

void CanvasSafeArea::Apply() {
    const platform::Vector2 screen = platform::Screen::size();
    switch (variant) {
        case Variant::Device:
            ApplySafeArea(platform::Screen::safeArea(), screen);
            break;
        case Variant::Test:
            ApplySafeArea({0, TEST_Y, screen.x, TEST_HEIGHT}, screen);
            break;
        case Variant::LandscapeTest:
            if (platform::RectTransform* t = Panel()) {
                t->anchorMin = {0, 0};
                t->anchorMax = {1, 1};
                t->sizeDelta = t->sizeDelta - platform::Vector2{100, 20};
                t->anchoredPosition = t->anchoredPosition + platform::Vector2{0, 10};
            }
            break;
    }
}

void CanvasSafeArea::ApplySafeArea(platform::Rect safeArea, platform::Vector2 screenSize) {
    platform::RectTransform* t = Panel();
    // A screen without size would mean dividing by zero, so the anchors stay as they are.
    if (!t || screenSize.x <= 0 || screenSize.y <= 0) return;
    // On a screen 2000 high, an area from y = 100 with height 1800 gives anchors 0.05 and 0.95.
    t->anchorMin = {safeArea.x / screenSize.x, safeArea.y / screenSize.y};
    t->anchorMax = {(safeArea.x + safeArea.width) / screenSize.x,
                    (safeArea.y + safeArea.height) / screenSize.y};
}

}  // namespace VorbelGames::UI

namespace BaseFrame {

using StretchType = CanvasSafeAreaIgnore::StretchType;

platform::RectTransform* CanvasSafeAreaIgnore::Target() {
    return TransformOf(rect, GetNode());
}

void CanvasSafeAreaIgnore::Start() {
    Apply();
}

void CanvasSafeAreaIgnore::Reset() {
    rect = GetNode().weak_from_this();
    Apply();
}

std::optional<StretchType> CanvasSafeAreaIgnore::Classify(const platform::RectTransform& t) {
    if (Near(t.anchorMin, {0, 0}) && Near(t.anchorMax, {1, 1})) return StretchType::Full;
    if (Near(t.anchorMin, {0, 0}) && Near(t.anchorMax, {1, 0}) && Near(t.pivot, {0.5f, 0}))
        return StretchType::Horizontal;
    return std::nullopt;
}

void CanvasSafeAreaIgnore::Apply() {
    platform::RectTransform* t = Target();
    if (!t) return;
    _stretchType = Classify(*t);
    // Any other anchoring, such as a strip along the top, is left untouched.
    if (!_stretchType) return;
    if (useTestValues) {
        t->sizeDelta = {100, 20};
        t->anchoredPosition = {0, -10};
        return;
    }
    const platform::Rect area = platform::Screen::safeArea();
    if (*_stretchType == StretchType::Horizontal) {
        // Between stretched anchors the size delta is the width beyond the parent's: a left inset
        // of 50 adds 100, which the centred pivot splits evenly between both sides.
        t->sizeDelta = {2 * area.x, t->sizeDelta.y};
    } else {
        t->sizeDelta = {2 * area.x, area.y};
        // Moving down by half the added height keeps the top edge in place when the pivot is
        // centred: an inset of 80 adds 80, shifts by 40 and lowers only the bottom edge.
        t->anchoredPosition = {0, -area.y / 2};
    }
}

}  // namespace BaseFrame
