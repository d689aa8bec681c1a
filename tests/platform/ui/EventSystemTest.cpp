/*
 * Feeds presses, moves and releases straight into an EventSystem and checks which components hear
 * of them and in what order. A point is resolved to the node it hits, and the event then goes up
 * the parents to the first node that handles it. The fixture builds two separate boxes whose
 * recorders share one log, so the order of events across nodes is visible. Pointer -1 is the
 * mouse, which goes on hovering after a release, while the touch pointers leave the node when they
 * are lifted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// Logs every pointer event it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is borrowed and must outlive the component.
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    // The click count becomes part of the entry, so a double tap reads as "click2".
    void OnPointerClick(PointerEventData& e) override { Add("click" + std::to_string(e.clickCount)); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

private:
    void Add(const std::string& what) { _log->push_back(GetNode().Name() + ":" + what); }
    std::vector<std::string>* _log;
};

// Only clicks, no down handler.
class ClickOnly : public Component, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public ::testing::Test {
protected:
    // Inner lies in the middle of Box, so a tap at {0, 0} hits the child first. Other sits at y =
    // 400, clear of both, and serves as the place outside.
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        box = &uitest::MakeImage(*canvas, "Box", {0, 0}, {200, 200}).GetNode();
        box->AddComponent<Recorder>(&log);
        inner = &uitest::MakeNode(*box, "Inner", {0, 0}, {50, 50});
        inner->AddComponent<Text>();  // hit, but handles nothing: events go up to Box
        other = &uitest::MakeImage(*canvas, "Other", {0, 400}, {200, 200}).GetNode();
        other->AddComponent<Recorder>(&log);
    }
    // Lets the tests name points in the same coordinates in which the nodes are placed.
    Vector2 At(Vector2 p) const { return uitest::ScreenAt(p); }

    EventSystem es;
    // Declared before the canvas, so the fixture drops its canvas reference before the log that
    // the recorders point to is destroyed.
    std::vector<std::string> log;
    NodePtr canvas;
    Node *box, *inner, *other;
};

}  // namespace

TEST_F(EventSystemTest, ATapOnAChildClicksTheFirstHandlerAbove) {
    es.PointerDown(0, At({0, 0}));
    es.PointerUp(0, At({0, 0}));
    // Exit comes last because a lifted touch no longer hovers over anything.
    EXPECT_EQ(log, (std::vector<std::string>{"Box:enter", "Box:down", "Box:up", "Box:click1", "Box:exit"}));
}

// The handler interface sits at another place in each class: every call reaches its own object.
TEST_F(EventSystemTest, EachHandlerTypeOnANodeGetsTheEventTapAfterTap) {
    // Box now has two click handlers, and both must hear of the same tap.
    auto* clickOnly = box->AddComponent<ClickOnly>();
    auto* second = other->AddComponent<ClickOnly>();
    for (int tap = 0; tap < 2; ++tap) {
        es.PointerDown(0, At({0, 0}));
        es.PointerUp(0, At({0, 0}));
        es.PointerDown(0, At({0, 400}));
        es.PointerUp(0, At({0, 400}));
    }
    EXPECT_EQ(clickOnly->clicks, 2);
    EXPECT_EQ(second->clicks, 2);
    // Both taps on Box count as single clicks: the tap on Other in between starts the count again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Box:click1"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Other:click1"), 2);
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
    es.PointerDown(0, At({0, 0}));
    // No move is sent in between, so the release itself has to handle the jump. Hover changes and
    // the drag come first, then up still goes to Box, where the press began.
    es.PointerUp(0, At({0, 400}));
    // The box is the drag handler too: moving past the threshold begins a drag on it.
    EXPECT_EQ(log, (std::vector<std::string>{"Box:enter", "Box:down", "Box:exit", "Other:enter", "Box:begin",
                                             "Box:drag", "Box:up", "Box:end", "Other:exit"}));
}

TEST_F(EventSystemTest, DragWithinTheThresholdStillClicks) {
    es.PointerDown(0, At({0, 0}));
    // Too short a move to begin a drag, so the log shows neither begin nor drag and the click
    // survives.
    es.PointerMove(0, At({5, 5}));
    es.PointerUp(0, At({5, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"Box:enter", "Box:down", "Box:up", "Box:click1", "Box:exit"}));
}

TEST_F(EventSystemTest, ADragOnAnotherHandlerThanThePressCancelsTheClick) {
    // A list that scrolls by dragging, holding a button: dragging the button moves the list.
    class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    public:
        int drags = 0;
        bool ended = false;
        void OnBeginDrag(PointerEventData&) override {}
        void OnDrag(PointerEventData&) override { ++drags; }
        void OnEndDrag(PointerEventData&) override { ended = true; }
    };
    // The list has no graphic of its own. The item is what gets hit, its button takes the press,
    // and the search for a drag handler goes on up to the list.
    auto& list = uitest::MakeNode(*canvas, "List", {0, -400}, {400, 300});
    auto* dragger = list.AddComponent<Dragger>();
    auto& item = uitest::MakeImage(list, "Item", {0, 0}, {200, 100}).GetNode();
    auto* button = item.AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    es.PointerDown(0, At({0, -400}));
    EXPECT_TRUE(button->IsPressed());
    // Thirty units up is past the threshold yet still on the item, which reaches 50 units from its
    // centre. The drag alone therefore cancels the click, not leaving the button.
    es.PointerMove(0, At({0, -370}));
    EXPECT_FALSE(button->IsPressed());  // the press ended when the list took the drag
    es.PointerUp(0, At({0, -400}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragger->drags, 2);  // the move, and the move back before the release
    EXPECT_TRUE(dragger->ended);
}

TEST_F(EventSystemTest, RepeatedTapsCountClicksOnRealTime) {
    es.PointerDown(0, At({0, 0}));
    es.PointerUp(0, At({0, 0}));
    // No loop or frame runs between the taps, so the click count must be measured on the real
    // clock.
    es.PointerDown(0, At({0, 0}));
    es.PointerUp(0, At({0, 0}));
    EXPECT_EQ(log.back(), "Box:exit");
    EXPECT_EQ(log[log.size() - 2], "Box:click2");
}

TEST_F(EventSystemTest, TheMouseKeepsHoveringAfterRelease) {
    // The move already enters Box, so the press that follows adds no second enter.
    es.PointerMove(-1, At({0, 0}));
    es.PointerDown(-1, At({0, 0}));
    es.PointerUp(-1, At({0, 0}));
    EXPECT_TRUE(es.IsPointerOverGameObject(-1));
    // This move is what finally produces the exit, and with no button held it begins no drag.
    es.PointerMove(-1, At({0, 400}));
    EXPECT_EQ(log, (std::vector<std::string>{"Box:enter", "Box:down", "Box:up", "Box:click1", "Box:exit",
                                             "Other:enter"}));
}

TEST_F(EventSystemTest, CancelEndsAPressWithoutAClick) {
    es.PointerDown(0, At({0, 0}));
    es.CancelPointer(0);
    // The handler still gets its up, so it can drop its pressed state, but no click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"Box:enter", "Box:down", "Box:up", "Box:exit"}));
    // The pointer's data is still there after the cancel; just its press is cleared.
    EXPECT_FALSE(es.GetPointerData(0)->pressed);
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractable) {
    auto& node = uitest::MakeImage(*canvas, "Ok", {0, -400}, {200, 100}).GetNode();
    auto* button = node.AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto tap = [&] {
        es.PointerDown(1, At({0, -400}));
        es.PointerUp(1, At({0, -400}));
    };
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // A group that is not interactable blocks the button even though the button's own flag is on
    // again. Both must allow the click.
    node.AddComponent<CanvasGroup>()->interactable = false;
    tap();
    EXPECT_EQ(clicks, 1);
    node.GetComponent<CanvasGroup>()->interactable = true;
    tap();
    EXPECT_EQ(clicks, 2);
    // Pressing the button also made its node the selected one.
    EXPECT_EQ(es.currentSelectedGameObject(), &node);
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsNodeEndsThePressSafely) {
    auto& node = uitest::MakeImage(*canvas, "Self", {0, -400}, {200, 100}).GetNode();
    auto* button = node.AddComponent<Button>();
    // The node, and with it the button, is destroyed while the button is still reporting its
    // click. The event system has to finish the release without going back to either.
    button->onClick.AddListener([&node] { node.DestroyImmediate(); });
    es.PointerDown(0, At({0, -400}));
    es.PointerUp(0, At({0, -400}));
    // The same spot is tapped again, where the node used to be. The test's own node and button
    // must not be used from here on.
    es.PointerDown(0, At({0, -400}));
    es.PointerUp(0, At({0, -400}));
    EXPECT_EQ(es.currentSelectedGameObject(), nullptr);
}
