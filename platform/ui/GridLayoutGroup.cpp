/*
 * Lays children out in a grid of equal cells. SetLayout settles the columns and rows allowed,
 * narrows them to those in use, gets the block's start from GetStartOffset, then sets each child's
 * position and size on both axes.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

// Rounds up: 7 children in 3 columns need 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::SetLayout() {
    const auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Rect r = Transform().rect();

    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        cellsX = CeilDiv(n, cellsY);
    } else {
        const auto fit = [](float available, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            // A row of n cells has n - 1 gaps, so one gap is added: width 320, cell 100 and gap 10
            // give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that just fits.
            return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = fit(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    // Relies on the order of Corner: LowerLeft is 2, which gives x 0 and y 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Only cells in use count for alignment: 3 children with room for 5 columns make a block 3
        // wide.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }

    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};

    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            posX = i % perMainAxis;
            posY = i / perMainAxis;
        } else {
            posX = i / perMainAxis;
            posY = i % perMainAxis;
        }
        // Mirrors within the used cells: of 3 columns, 0 becomes 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
    }
}

}  // namespace platform
