/*
 * Answers questions about canvases by walking the node tree on each call, so a reparented or
 * disabled canvas counts at once. ParentCanvas is the step shared by the root test, the root
 * lookup and the effective order. The size and transform of a root both follow from the scale
 * factor, which the root's scaler works out from the screen size.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/ThreadList.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Screen.h"

namespace platform {

namespace {

// Not a thread service: identities of live canvases; they need only be unique.
thread_local uint64_t t_nextCanvasSerial = 1;
using EnabledCanvases = ThreadList<Canvas>;

// Starts above `node`, so a canvas never finds itself, and passes over disabled canvases.
Canvas* ParentCanvas(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent())
        if (auto* c = Canvas::FirstOn(*n); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

Canvas::Canvas() : _serial(t_nextCanvasSerial++) {
    MarkKind(kCanvas);
}

Canvas* Canvas::FirstOn(const Node& node) {
    for (const auto& c : node.Components())
        if (c->IsKind(kCanvas)) return static_cast<Canvas*>(c.get());
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(GetNode()) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Canvas* c = ParentCanvas(GetNode()); c; c = ParentCanvas(c->GetNode())) root = c;
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    // Ends because a canvas with no active canvas above it is a sort root, so ParentCanvas cannot
    // give null here.
    const Canvas* c = this;
    while (!c->IsSortRoot()) c = ParentCanvas(c->GetNode());
    return c->sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The first scaler on the root canvas's node, found by its kind tag (every rect query asks).
    for (const auto& c : root->GetNode().Components()) {
        if (!c->IsKind(kCanvasScaler)) continue;
        const auto& scaler = static_cast<const CanvasScaler&>(*c);
        // The first scaler decides even when disabled: it then gives 1, and later ones are not
        // tried.
        return scaler.enabled() ? scaler.ComputeScaleFactor(Screen::size()) : 1.0f;
    }
    return 1.0f;
}

Vector2 Canvas::RootSize() const {
    return Screen::size() / scaleFactor();
}

Affine2D Canvas::RootLocalToWorld() const {
    const float s = scaleFactor();
    // Scales first, then moves the origin to the centre: on a 1000×2000 screen at scale 2, (10, 0)
    // lands on (520, 1000).
    return Affine2D::Translation(Screen::size() / 2) * Affine2D::Scaling({s, s});
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() {
    return EnabledCanvases::Items();
}

void Canvas::OnEnable() {
    EnabledCanvases::Add(this);
}

void Canvas::OnDisable() {
    EnabledCanvases::Remove(this);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blended in log space, so halfway between ×2 and ×0.5 is ×1.
            const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            const float logW = std::log2(sx), logH = std::log2(sy);
            // With sx = 2, sy = 0.5 and m = 0.25 the logs 1 and -1 blend to 0.5, giving about
            // 1.41.
            return std::exp2(logW + (logH - logW) * m);
        }
    }
}

}  // namespace platform
