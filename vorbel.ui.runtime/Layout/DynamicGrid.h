#pragma once
// Square grid cells that fit their container: once Set, every frame the container's size is
// compared with the last one seen and, when it changed, the cells become
//   round((available − spacing × (rows − 1)) / rows)
// on a side (halves to even), where `available` is the shorter side less its padding.
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/ui/GridLayoutGroup.h"

namespace VorbelGames::UI {

class DynamicGrid : public platform::Component {
public:
    std::weak_ptr<platform::GridLayoutGroup> grid;
    platform::RectOffset gridPadding;
    platform::WeakNode parent;  // the rectangle measured: this node's own
    int rows = 6;
    int cols = 7;  // authored; the cell size comes from the rows
    float spacing = 10;
    platform::Vector2 lastSize{0, 0};
    bool isSet = false;
    float cellSize = 0;

    void Set();
    // Rounds to the nearest whole number, halves to the even neighbour.
    static float RoundHalfToEven(float value);
    static float CellSizeFor(platform::Vector2 size, const platform::RectOffset& padding, int rows,
                             float spacing);

protected:
    void OnDestroy() override;

private:
    void UpdateIfResized();
    void Compute(platform::Vector2 size);

    platform::Subscription _everyFrame;
};

}  // namespace VorbelGames::UI
