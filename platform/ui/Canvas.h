#pragma once
// Canvases give draw order. A root canvas (no canvas above it) covers the screen and sorts by its
// sorting order; a nested canvas draws with its parent canvas unless it overrides sorting, when it
// sorts among the root canvases with its own order. Equal orders keep tree order (root canvases by
// creation). A CanvasScaler on a root canvas maps the reference resolution to the screen.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace platform {

class Canvas : public Component {
public:
    Canvas();

    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Draws as its own sorting unit: a root canvas or an overriding one.
    bool IsSortRoot() const { return isRootCanvas() || overrideSorting; }
    // The order this canvas draws at: its own as a sort root, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // Screen pixels per canvas unit (from the root canvas's scaler; 1 without one).
    float scaleFactor() const;
    // A root canvas's size in canvas units (screen size / scale factor).
    Vector2 RootSize() const;
    // Root canvas only: canvas local space (pivot at the centre) to screen pixels.
    Affine2D RootLocalToWorld() const;
    uint64_t Serial() const { return _serial; }

    // The node's first canvas, as GetComponent<Canvas> finds it (by the kind tag, without a cast).
    static Canvas* FirstOn(const Node& node);
    // Every enabled canvas on this thread, in the order they were enabled.
    static const std::vector<Canvas*>& EnabledCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t _serial;
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() { MarkKind(kCanvasScaler); }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // Expand keeps the whole reference area on screen whatever the window's aspect.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;  // 0 = width, 1 = height (MatchWidthOrHeight only)
    float scaleFactor = 1;         // ConstantPixelSize only

    float ComputeScaleFactor(Vector2 screenSize) const;
};

}  // namespace platform
