/*
 * Keeps a grid's square cells sized to the node's own rectangle. Set has to run first: it copies
 * the padding, stores weak references to the layout group and node, computes once and subscribes
 * to the frame loop. Each tick then passes through UpdateIfResized, which reaches Compute only
 * when the size has moved away from lastSize. Padding changed later on the layout group is picked
 * up only by another Set.
 */
#include "vorbel.ui.runtime/Layout/DynamicGrid.h"

#include <cmath>

#include "platform/core/MainLoop.h"

namespace VorbelGames::UI {

using platform::Vector2;

float DynamicGrid::RoundHalfToEven(float value) {
    const float whole = std::floor(value);
    const float diff = value - whole;
    if (diff > 0.5f) return whole + 1;
    if (diff < 0.5f) return whole;
    return std::fmod(whole, 2.0f) == 0 ? whole : whole + 1;
}

// For 625 × 800 with padding 10 on each side, 6 rows and gap 10, the width is shorter: available
// is 605, and (605 − 50) / 6 = 92.5 rounds to 92. Equal sides use the left and right padding.
// rowCount divides, so it must not be 0.
float DynamicGrid::CellSizeFor(Vector2 size, const platform::RectOffset& padding, int rowCount, float gap) {
    const float available = size.y < size.x ? size.y - static_cast<float>(padding.top + padding.bottom)
                                            : size.x - static_cast<float>(padding.left + padding.right);
    return RoundHalfToEven((available - gap * static_cast<float>(rowCount - 1)) /
                           static_cast<float>(rowCount));
}

void DynamicGrid::Set() {
    auto* g = GetComponent<platform::GridLayoutGroup>();
    if (!g) throw std::logic_error("DynamicGrid on " + GetNode().GetPath() + ": no grid layout on the node");
    grid = platform::WeakOf(g);
    g->spacing = {spacing, spacing};
    gridPadding = g->padding;
    parent = GetNode().weak_from_this();
    isSet = true;
    Compute(Transform().size());
    // A repeated Set keeps the existing subscription, so one callback runs per frame. It captures
    // a raw `this`, which is why OnDestroy disposes it.
    if (!_everyFrame.IsActive())
        _everyFrame = platform::MainLoop::Current().OnUpdate([this] { UpdateIfResized(); });
}

void DynamicGrid::OnDestroy() {
    _everyFrame.Dispose();
}

void DynamicGrid::UpdateIfResized() {
    if (!isSet || !isActiveAndEnabled()) return;
    auto p = parent.lock();
    if (!p || p->IsDestroyed()) return;
    const Vector2 size = p->Transform().size();
    const Vector2 d = size - lastSize;
    // Squared lengths are compared: a move shorter than 0.00001 counts as no change.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    Compute(size);
}

void DynamicGrid::Compute(Vector2 size) {
    auto g = grid.lock();
    if (!g || g->IsDestroyed()) return;
    cellSize = CellSizeFor(size, gridPadding, rows, spacing);
    g->cellSize = {cellSize, cellSize};
    lastSize = size;
}

}  // namespace VorbelGames::UI
