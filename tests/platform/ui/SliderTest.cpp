/*
 * Drives a Slider through an EventSystem and checks its value, its change notifications and the
 * anchors of its fill and handle. Presses and drags are given in canvas units and converted to
 * screen points. The slider runs from 0 to 100 over 1000 units, so a press on the track at x means
 * (x + 500) / 10.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// A horizontal slider 1000 units wide centred on the canvas: canvas x = -500 is the minimum.
class SliderTest : public ::testing::Test {
protected:
    // The fill and handle sit in areas stretched over the whole slider, so their anchors are
    // fractions of its width. The listener is added last, so the setup itself records no values.
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        auto& root = uitest::MakeImage(*canvas, "Slider", {0, 0}, {1000, 40}).GetNode();
        slider = root.AddComponent<Slider>();
        auto& fillArea = uitest::MakeNode(root, "FillArea", {0, 0}, {0, 0});
        fillArea.Transform().Stretch();
        auto& fill = uitest::MakeImage(fillArea, "Fill", {0, 0}, {0, 0}).GetNode();
        fill.Transform().Stretch();
        auto& handleArea = uitest::MakeNode(root, "HandleArea", {0, 0}, {0, 0});
        handleArea.Transform().Stretch();
        handle = &uitest::MakeImage(handleArea, "Handle", {0, 0}, {40, 60}).GetNode();
        slider->SetFillRect(&fill);
        slider->SetHandleRect(handle);
        slider->SetMaxValue(100);
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Vector2 At(float x) const { return uitest::ScreenAt({x, 0}); }

    EventSystem es;
    NodePtr canvas;
    Slider* slider = nullptr;
    Node* handle = nullptr;
    std::vector<float> values;
};

}  // namespace

TEST_F(SliderTest, PressingTheTrackJumpsAndDraggingFollows) {
    es.PointerDown(0, At(0));
    EXPECT_FLOAT_EQ(slider->value(), 50);
    es.PointerMove(0, At(250));  // no drag threshold for sliders
    EXPECT_FLOAT_EQ(slider->value(), 75);
    es.PointerMove(0, At(900));  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 100);
    es.PointerUp(0, At(900));
    // One notification for each change; the release adds none.
    EXPECT_EQ(values, (std::vector<float>{50, 75, 100}));
    EXPECT_FLOAT_EQ(handle->Transform().anchorMin.x, 1.0f);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsItsOffset) {
    slider->SetValue(50);  // the handle is centred at x = 0
    values.clear();
    es.PointerDown(0, At(10));  // 10 units right of the handle's centre
    EXPECT_FLOAT_EQ(slider->value(), 50);
    // The 10 units between pointer and handle centre are kept: the centre moves to 100, which is
    // 60. Without the offset the value would be 61.
    es.PointerMove(0, At(110));
    EXPECT_FLOAT_EQ(slider->value(), 60);
}

TEST_F(SliderTest, WholeNumbersAndReversedDirection) {
    slider->SetWholeNumbers(true);
    slider->direction = Slider::Direction::RightToLeft;
    es.PointerDown(0, At(-253));  // 24.7 % from the left = 75.3 % of a reversed slider
    EXPECT_FLOAT_EQ(slider->value(), 75);
    auto& fill = *slider->fillRect();
    // A reversed slider fills from the right, so 75 % covers the range from 0.25 to 1.
    EXPECT_FLOAT_EQ(fill.Transform().anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(fill.Transform().anchorMax.x, 1.0f);
}

TEST_F(SliderTest, ValuesAreClampedAndUnchangedValuesAreSilent) {
    slider->SetValue(150);
    slider->SetValue(100);
    slider->SetValueWithoutNotify(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // 150 is clamped to 100 and reported; the second 100 changes nothing, and the -5, clamped to
    // 0, is set without notifying.
    EXPECT_EQ(values, (std::vector<float>{100}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    es.PointerDown(0, At(0));
    es.PointerMove(0, At(200));
    // An interactable slider would have gone to 50 and then to 70.
    EXPECT_FLOAT_EQ(slider->value(), 0);
}
