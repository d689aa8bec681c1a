/*
 * Checks the button helpers through what they change on nodes and graphics: scale, active flags,
 * sprite names and renderer colours. The scale and tint tests script taps, step the loop part of
 * the way to read the pressed state, then step further to read the released one. The tab and atlas
 * tests need no frames, as their calls take effect at once.
 */
#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/ThreadServices.h"
#include "platform/ui/SpriteMetrics.h"
#include "platform/ui/Text.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Button/AtlasImage.h"
#include "vorbel.ui.runtime/Button/ButtonScale.h"
#include "vorbel.ui.runtime/Button/EasyTabButton.h"
#include "vorbel.ui.runtime/Button/MultiGraphicButtons.h"

using namespace platform;
using namespace VorbelGames::UI;
using VorbelGames::Logging::Log;

namespace {

class ButtonHelpersTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

}  // namespace

// The pressed scale replaces the node's scale and does not multiply it: with 0.5 at rest and
// _scale at 0.6, the press reads 0.6, not 0.3. Starting from 0.5 also proves that release restores
// the node's own scale and not 1.
TEST_F(ButtonHelpersTest, ButtonScalePressesAnyInteractableSelectable) {
    auto& node = uitest::MakeImage(*canvas, "Play", {0, 0}, {200, 100}).GetNode();
    node.Transform().localScale = {0.5f, 0.5f, 1};
    auto* button = node.AddComponent<Button>();
    auto* scale = node.AddComponent<ButtonScale>();
    scale->_scale = {0.6f, 0.6f, 1};
    script.TapNode(node, 0, 10);
    loop.Step(7);
    EXPECT_EQ(node.Transform().localScale, (Vector3{0.6f, 0.6f, 1}));
    loop.Step(10);
    EXPECT_EQ(node.Transform().localScale, (Vector3{0.5f, 0.5f, 1}));
    // A selectable that is not interactable must keep its scale both during the tap and after it.
    button->SetInteractable(false);
    script.TapNode(node, 0, 3);
    loop.Step(2);
    EXPECT_EQ(node.Transform().localScale, (Vector3{0.5f, 0.5f, 1}));
    loop.Step(10);
    EXPECT_EQ(node.Transform().localScale, (Vector3{0.5f, 0.5f, 1}));
}

// The two arrays are matched by index. SetActive(1) on three pairs leaves normal 0 and 2 on with
// highlight 1, and turns the other three nodes off.
TEST_F(ButtonHelpersTest, EasyTabButtonHighlightsOnePosition) {
    auto* tabs = canvas->AddComponent<EasyTabButton>();
    std::vector<NodePtr> normal, highlight;
    for (int i = 0; i < 3; ++i) {
        normal.push_back(canvas->CreateChild("Normal" + std::to_string(i)));
        highlight.push_back(canvas->CreateChild("Highlight" + std::to_string(i)));
        tabs->_normalButtonArray.push_back(normal.back());
        tabs->_highlightButtonArray.push_back(highlight.back());
    }
    tabs->SetActive(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(normal[static_cast<size_t>(i)]->activeSelf(), i != 1);
        EXPECT_EQ(highlight[static_cast<size_t>(i)]->activeSelf(), i == 1);
    }
}

TEST_F(ButtonHelpersTest, AtlasImageShowsItsAtlasSpritesByName) {
    // Only this one path has a known size, so the 128 by 96 expected below can come from nowhere
    // else.
    SpriteMetricsProvider::Set([](const std::string& path) -> std::optional<SpriteMetrics> {
        if (path == "Ui/Item/Item_Wind") return SpriteMetrics{{128, 96}, {}};
        return std::nullopt;
    });
    auto* image = canvas->CreateChild("Icon")->AddComponent<AtlasImage>();
    image->sprite = "Ui/Common/circle";
    image->ChangeSprite("Item_Wind");
    EXPECT_EQ(image->sprite, "Ui/Common/circle");  // no atlas: nothing changes
    image->m_Atlas = std::make_shared<SpriteAtlas>(SpriteAtlas{"Ui/Item", {"Item_Wind", "Item_Joker"}});
    // The atlas path and the sprite name are joined into "Ui/Item/Item_Wind", and passing true
    // also resizes the node to the sprite's size.
    image->ChangeSprite("Item_Wind", true);
    EXPECT_EQ(image->sprite, "Ui/Item/Item_Wind");
    EXPECT_EQ(image->Transform().sizeDelta, (Vector2{128, 96}));
    // Created just before the failing lookup so that the count of one covers that lookup alone. A
    // name the atlas lacks clears the sprite, unlike a missing atlas, which leaves it as it was.
    widget_test::LogCapture log;
    Log::SetLevel(Log::LogLevel::Warning);
    image->ChangeSprite("Item_Cannon");
    EXPECT_EQ(image->sprite, "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Item_Cannon"), std::string::npos);
}

// The groups start at different nodes: the first button takes the parent of its target, so Caption
// is tinted although it is a sibling of Bg, while the second takes its own image and what lies
// below it.
TEST_F(ButtonHelpersTest, MultiGraphicButtonsTintTheirWholeGroupOfGraphics) {
    // ButtonMultiGraphicTarget: everything under the target graphic's parent.
    auto& a = uitest::MakeNode(*canvas, "Shop", {-200, 0}, {200, 100});
    auto* bg = a.CreateChild("Bg")->AddComponent<Image>();
    bg->GetNode().Transform().Stretch();
    auto* caption = a.CreateChild("Caption")->AddComponent<Text>();
    auto* multi = a.AddComponent<ButtonMultiGraphicTarget>();
    multi->SetTargetGraphic(bg);
    // TQ_MultiImageButton: everything under its target graphic.
    auto& b = uitest::MakeImage(*canvas, "Close", {200, 0}, {200, 100}).GetNode();
    auto* icon = b.CreateChild("Icon")->AddComponent<Image>();
    auto* tq = b.AddComponent<TQ_MultiImageButton>();

    script.TapNode(a, /*pointerId*/ 0, 10);
    // A separate pointer lets both buttons be held at once and read after the same steps.
    script.TapNode(b, /*pointerId*/ 1, 10);
    loop.Step(8);
    const Color pressed = multi->colors.pressedColor;
    EXPECT_EQ(bg->canvasRendererColor(), pressed);
    EXPECT_EQ(caption->canvasRendererColor(), pressed);
    EXPECT_EQ(icon->canvasRendererColor(), pressed);
    EXPECT_EQ(b.GetComponent<Image>()->canvasRendererColor(), pressed);
    loop.Step(10);
    // Released and selected: the normal colour.
    EXPECT_EQ(caption->canvasRendererColor(), Color::white());
    EXPECT_EQ(icon->canvasRendererColor(), Color::white());

    // With no transition to apply, this button rejects the change of state by throwing.
    tq->transition = Selectable::Transition::None;
    EXPECT_THROW(tq->SetInteractable(false), NotSupportedException);
}
