/*
 * Lays out small trees under a GridLayoutGroup and compares where the children end up with
 * positions worked out by hand. The table test builds a new tree for each row, sets the grid's
 * fields, runs the layout pass and only then reads the cells' positions, since the pass is what
 * places them. The second test rebuilds the layout directly and checks that a child which opts out
 * is neither moved nor counted. Y grows upwards, so places below the grid's top edge have negative
 * y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// One row of the table: the grid settings to try and the centres they must give. The count goes
// into constraintCount and is 0 in the rows whose constraint is Flexible.
struct GridCase {
    const char* what;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int count;
    TextAnchor alignment;
    std::vector<Vector2> expectedCentres;  // of children 0..4, relative to the grid's top-left
};

}  // namespace

// The centres follow from the sizes. Three columns need 3 × 100 + 2 × 10 = 320, just the width
// left inside the padding, so the first centre is at x = 10 + 50 = 60 and the next is 110 further
// on. In the centred row, two columns take 210 of the 320, which leaves 55 on each side: 10 + 55 +
// 50 = 115. Its three rows take 190 of 280, which leaves 45 above: 10 + 45 + 25 = 80 down.
TEST(GridLayoutGroupTest, PlacesCellsFromTheStartCornerAlongTheStartAxis) {
    using G = GridLayoutGroup;
    // A 340 × 300 grid, padding 10 all round, cells 100 × 50, spacing 10 × 20: three columns fit.
    const std::vector<GridCase> cases = {
        {"rows from the top-left", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, 0, TextAnchor::UpperLeft,
         {{60, -35}, {170, -35}, {280, -35}, {60, -105}, {170, -105}}},
        {"columns from the top-left, two rows", G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, 2, TextAnchor::UpperLeft,
         {{60, -35}, {60, -105}, {170, -35}, {170, -105}, {280, -35}}},
        {"rows from the lower-right", G::Corner::LowerRight, G::Axis::Horizontal, G::Constraint::Flexible, 0, TextAnchor::UpperLeft,
         {{280, -105}, {170, -105}, {60, -105}, {280, -35}, {170, -35}}},
        {"two columns, centred", G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2, TextAnchor::MiddleCenter,
         {{115, -80}, {225, -80}, {115, -150}, {225, -150}, {115, -220}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = Node::Create("Root");
        root->AddComponent<Canvas>();
        auto& gridNode = uitest::MakeNode(*root, "Grid", {0, 0}, {340, 300});
        auto* grid = gridNode.AddComponent<GridLayoutGroup>();
        grid->padding = {10, 10, 10, 10};
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        std::vector<Node*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(gridNode.CreateChild("Cell").get());
        gridNode.CreateChild("Hidden")->SetActive(false);  // inactive children take no cell
        UiSystem::RunLayoutPass();
        // Corner 1 is the top-left one. Subtracting it makes the result independent of where the
        // grid lies on the canvas.
        const Vector2 topLeft = gridNode.Transform().GetWorldCorners()[1];
        for (size_t i = 0; i < cells.size(); ++i) {
            const Vector2 centre = cells[i]->Transform().position() - topLeft;
            EXPECT_NEAR(centre.x, c.expectedCentres[i].x, 1e-3f) << "cell " << i;
            EXPECT_NEAR(centre.y, c.expectedCentres[i].y, 1e-3f) << "cell " << i;
            EXPECT_EQ(cells[i]->Transform().size(), (Vector2{100, 50}));
        }
    }
}

// Free is created before Cell, so if it took a place in the grid, Cell would be pushed on to the
// second one. Cell at (50, -50) shows that it got the first.
TEST(GridLayoutGroupTest, IgnoredElementsKeepTheirPlace) {
    auto root = Node::Create("Root");
    auto& gridNode = uitest::MakeNode(*root, "Grid", {0, 0}, {340, 300});
    gridNode.AddComponent<GridLayoutGroup>();
    auto free = gridNode.CreateChild("Free");
    free->AddComponent<LayoutElement>()->ignoreLayout = true;
    // Set before the rebuild, so that a layout which wrongly placed this child would overwrite it.
    free->Transform().anchoredPosition = {7, 7};
    auto cell = gridNode.CreateChild("Cell");
    LayoutGroup::ForceRebuildLayoutImmediate(*root);
    EXPECT_EQ(free->Transform().anchoredPosition, (Vector2{7, 7}));
    EXPECT_EQ(cell->Transform().anchoredPosition, (Vector2{50, -50}));
}
