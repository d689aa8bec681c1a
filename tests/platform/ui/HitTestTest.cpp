/*
 * Checks which elements a ray cast returns at a point, and in which order, over a scene of two
 * root canvases. Each row of the table gets a HitScene of its own, may change it through its
 * tweak, and names the nodes expected from front to back. HitNames turns the canvas point into a
 * screen point, casts the ray and collects the names. A second test looks at the other fields of
 * the results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// Two root canvases. Back (order 0): a full-screen background, a panel with a canvas group holding
// a button with a label, a turned bar, a scaled square and a nested canvas with a popup. Front
// (order 5): an overlay where the popup is.
struct HitScene {
    // These two own their trees. The plain pointers below own nothing and hold only while their
    // nodes stay in the tree: once the button is destroyed, neither button nor label may be used.
    NodePtr back, front;
    Node *panel, *button, *label, *turned, *scaled, *popupCanvas, *popup, *overlay;

    // The order of creation is part of the scene: later siblings are drawn in front of earlier
    // ones, and Front, made after Back, wins when both canvases have the same sorting order.
    HitScene() {
        back = uitest::MakeCanvas("Back", 0);
        auto bg = back->CreateChild("Background");
        // Fills the whole canvas, so the background is hit at every point the table uses and shows
        // that the ray reached the canvas at all.
        bg->Transform().Stretch();
        bg->AddComponent<Image>();
        panel = &uitest::MakeNode(*back, "Panel", {0, 0}, {400, 400});
        panel->AddComponent<CanvasGroup>();
        button = &uitest::MakeImage(*panel, "Button", {0, 0}, {200, 100}).GetNode();
        // Smaller than the button by 10 on each side, so the point (100, 50) lies on the button's
        // corner but misses the label.
        label = &uitest::MakeNode(*button, "Label", {0, 0}, {180, 80});
        label->AddComponent<Text>()->text = "OK";
        turned = &uitest::MakeImage(*back, "Turned", {0, -600}, {200, 20}).GetNode();
        // The bar now covers x -10..10 and y -700..-500. So (0, -520) hits it, while (60, -600),
        // which the unturned bar would cover, does not.
        turned->Transform().localEulerAngles.z = 90;
        scaled = &uitest::MakeImage(*back, "Scaled", {300, -600}, {100, 100}).GetNode();
        // Doubled, the square covers x 200..400 and y -700..-500, so (380, -680) is inside. At its
        // plain size it would end at x = 350.
        scaled->Transform().localScale = {2, 2, 1};
        popupCanvas = &uitest::MakeNode(*back, "PopupCanvas", {0, 600}, {100, 100});
        auto* nested = popupCanvas->AddComponent<Canvas>();
        // With the override, order 10 puts the popup above Front's 5. Without it, the popup is
        // drawn as part of Back, at 0, and falls behind the overlay.
        nested->overrideSorting = true;
        nested->sortingOrder = 10;
        popup = &uitest::MakeImage(*popupCanvas, "Popup", {0, 0}, {100, 100}).GetNode();
        front = uitest::MakeCanvas("Front", 5);
        overlay = &uitest::MakeImage(*front, "Overlay", {0, 600}, {300, 300}).GetNode();
    }
};

// Names of the nodes hit at a point given in canvas coordinates, in the order of the ray cast,
// front first.
std::vector<std::string> HitNames(Vector2 canvasPoint) {
    EventSystem es;
    std::vector<std::string> names;
    for (const auto& hit : es.RaycastAll(uitest::ScreenAt(canvasPoint))) names.push_back(hit.node->Name());
    return names;
}

// One row of the table. The tweak may be left empty, for a scene used as it was built.
struct HitCase {
    const char* what;
    std::function<void(HitScene&)> tweak;
    Vector2 point;
    std::vector<std::string> expected;
};

}  // namespace

TEST(HitTestTest, ReturnsEveryHitElementFrontToBack) {
    auto group = [](Node* n) { return n->GetComponent<CanvasGroup>(); };
    // Shrinks the panel before masking it, so the clip spans x -50..50 while the button inside
    // still spans -100..100 and sticks out on both sides.
    auto masked = [](HitScene& s) {
        s.panel->Transform().sizeDelta = {100, 100};
        s.panel->AddComponent<RectMask>();
    };
    const std::vector<HitCase> cases = {
        {"plain press on the button", {}, {0, 0}, {"Label", "Button", "Background"}},
        {"label not a raycast target",
         [](HitScene& s) { s.label->GetComponent<Text>()->raycastTarget = false; },
         {0, 0},
         {"Button", "Background"}},
        {"panel group lets rays through",
         [&](HitScene& s) { group(s.panel)->blocksRaycasts = false; },
         {0, 0},
         {"Background"}},
        {"transparent panel still blocks",
         [&](HitScene& s) { group(s.panel)->alpha = 0; },
         {0, 0},
         {"Label", "Button", "Background"}},
        {"non-interactable panel still blocks",
         [&](HitScene& s) { group(s.panel)->interactable = false; },
         {0, 0},
         {"Label", "Button", "Background"}},
        {"nested group cannot undo its parent's",
         [&](HitScene& s) {
             // The button's new group blocks rays by itself, yet the button is still missed: one
             // group on the way up that lets rays through is enough.
             group(s.panel)->blocksRaycasts = false;
             s.button->AddComponent<CanvasGroup>();
         },
         {0, 0},
         {"Background"}},
        {"nested group ignoring its parents",
         [&](HitScene& s) {
             group(s.panel)->blocksRaycasts = false;
             // Ends the walk up the groups at the button, so the panel's setting no longer reaches
             // the button or its label.
             s.button->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         {0, 0},
         {"Label", "Button", "Background"}},
        {"blocking group on the label only",
         [](HitScene& s) { s.label->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         {0, 0},
         {"Button", "Background"}},
        {"disabled group counts for nothing",
         [&](HitScene& s) {
             group(s.panel)->blocksRaycasts = false;
             // Letting rays through is set first and the group disabled after, so a hit shows that
             // the setting of a disabled group is not read.
             group(s.panel)->SetEnabled(false);
         },
         {0, 0},
         {"Label", "Button", "Background"}},
        {"inactive panel", [](HitScene& s) { s.panel->SetActive(false); }, {0, 0}, {"Background"}},
        {"disabled button image",
         [](HitScene& s) { s.button->GetComponent<Image>()->SetEnabled(false); },
         {0, 0},
         {"Label", "Background"}},
        {"destroyed button", [](HitScene& s) { s.button->DestroyImmediate(); }, {0, 0}, {"Background"}},
        {"inside the panel, outside the button", {}, {150, 0}, {"Background"}},
        {"on the button's edge", {}, {100, 50}, {"Button", "Background"}},
        {"inside the turned bar", {}, {0, -520}, {"Turned", "Background"}},
        {"where the bar would be unturned", {}, {60, -600}, {"Background"}},
        {"inside the scaled square", {}, {380, -680}, {"Scaled", "Background"}},
        {"scaled to nothing",
         [](HitScene& s) {
             // The point tested is the square's own centre, which would be hit at any other scale:
             // with no area there is nothing to hit.
             s.scaled->Transform().localScale = {0, 0, 1};
         },
         {300, -600},
         {"Background"}},
        {"overriding canvas above the front canvas", {}, {0, 600}, {"Popup", "Overlay", "Background"}},
        {"nested canvas without override draws with its parent",
         [](HitScene& s) { s.popupCanvas->GetComponent<Canvas>()->overrideSorting = false; },
         {0, 600},
         {"Overlay", "Popup", "Background"}},
        {"front canvas sorted behind",
         [](HitScene& s) { s.front->GetComponent<Canvas>()->sortingOrder = -1; },
         {0, 600},
         {"Popup", "Background", "Overlay"}},
        {"equal orders keep creation order",
         [](HitScene& s) { s.front->GetComponent<Canvas>()->sortingOrder = 0; },
         {0, 600},
         {"Popup", "Overlay", "Background"}},
        {"disabled canvas hides its tree",
         [](HitScene& s) { s.front->GetComponent<Canvas>()->SetEnabled(false); },
         {0, 600},
         {"Popup", "Background"}},
        {"later sibling is in front",
         [](HitScene& s) { s.panel->SetAsFirstSibling(); },
         {0, 0},
         {"Background", "Label", "Button"}},
        // The panel masked to 100 x 100 around its centre; the button spans x -100..100.
        {"inside a mask", masked, {40, 0}, {"Label", "Button", "Background"}},
        {"outside a mask, on its button", masked, {80, 0}, {"Background"}},
        {"a disabled mask clips nothing",
         [&](HitScene& s) {
             masked(s);
             s.panel->GetComponent<RectMask>()->SetEnabled(false);
         },
         {80, 0},
         {"Label", "Button", "Background"}},
        // The button moved right by 60 with a mask of its own: together they leave x -40..50.
        {"nested masks intersect, inside both",
         [&](HitScene& s) {
             masked(s);
             // The button's own mask now spans x -40..160 and the panel's -50..50. The point 45 is
             // in both, and also on the label, which moved along to -30..150.
             s.button->Transform().anchoredPosition = {60, 0};
             s.button->AddComponent<RectMask>();
         },
         {45, 0},
         {"Label", "Button", "Background"}},
        {"nested masks intersect, inside the inner one only",
         [&](HitScene& s) {
             masked(s);
             // Same masks as in the row before, but 55 is only in the button's, so the panel's
             // mask still cuts the button and its label off.
             s.button->Transform().anchoredPosition = {60, 0};
             s.button->AddComponent<RectMask>();
         },
         {55, 0},
         {"Background"}},
        {"a turned mask clips to its bounds",
         [&](HitScene& s) {
             masked(s);
             // In the turned panel's own axes the point (65, 0) is about (46, -46): within the
             // button's half height of 50, but beyond the label's 40.
             s.panel->Transform().localEulerAngles.z = 45;  // bounds about 141 wide
         },
         {65, 0},
         {"Button", "Background"}},  // the label, turned with the panel, is missed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, because a tweak may disable, move or destroy parts of it.
        HitScene scene;
        if (c.tweak) c.tweak(scene);
        // Compares whole lists, so a wrong order fails as well as a missing or an extra hit.
        EXPECT_EQ(HitNames(c.point), c.expected);
    }
}

// Uses the point where popup, overlay and background overlap, so that the three results come from
// three different sorting orders.
TEST(HitTestTest, ResultsCarryTheirGraphicAndOrder) {
    HitScene scene;
    EventSystem es;
    const auto hits = es.RaycastAll(uitest::ScreenAt({0, 600}));
    // Asserted rather than expected, since the lines below index into the list and must not run on
    // a shorter one.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic, scene.popup->GetComponent<Image>());
    EXPECT_EQ(hits[0].sortingOrder, 10);
    EXPECT_EQ(hits[1].sortingOrder, 5);
    // The index is the result's place in the front-to-back list, counted from 0: the background
    // comes third.
    EXPECT_EQ(hits[2].index, 2);
}
