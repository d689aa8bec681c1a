// The hit test's kept table against a fresh draw list: whatever changes between two queries (a node
// moved, hidden, added, removed, reordered or reparented, a pooled subtree spawned or parked, a
// component disabled, a group or a canvas's sorting changed), the kept or patched table answers as
// the uncached ray cast does.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HitTargets.h"
#include "platform/ui/RectMask.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// A whole-range draw (inRange alone keeps to small values in the first cases).
int Uniform(int min, int maxExclusive) {
    return *rc::gen::resize(100, rc::gen::inRange(min, maxExclusive));
}

// The first result of a ray cast over a freshly collected draw list.
std::optional<HitTargets::Hit> Reference(Vector2 point) {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(DrawList::Collect(), point, hits);
    if (hits.empty()) return std::nullopt;
    return HitTargets::Hit{hits.front().graphic, hits.front().node.get(), hits.front().sortingOrder};
}

void ExpectSameHit(HitTargets& targets, Vector2 point) {
    const auto kept = targets.FirstHit(point);
    const auto fresh = Reference(point);
    RC_ASSERT(kept.has_value() == fresh.has_value());
    if (!kept) return;
    RC_ASSERT(kept->graphic == fresh->graphic);
    RC_ASSERT(kept->node == fresh->node);
    RC_ASSERT(kept->sortingOrder == fresh->sortingOrder);
}

// Two root canvases with overlapping images, a canvas group and a nested canvas that sorts itself.
struct Scene {
    NodePtr back = uitest::MakeCanvas("Back", 0);
    NodePtr front = uitest::MakeCanvas("Front", 3);
    NodePtr parked = Node::Create("Parked");  // outside every canvas
    NodePtr pool = Node::Create("Pool");      // outside every canvas, active: as the game's pools
    std::vector<Node*> nodes;
    std::vector<NodePtr> effects;  // parked in the pool, each an image with two images below it

    Scene() {
        parked->SetActive(false);
        for (int k = 0; k < 3; ++k) {
            Node& effect =
                uitest::MakeImage(*pool, "Effect" + std::to_string(k), {0, 0}, {250, 250}).GetNode();
            uitest::MakeImage(effect, "Spark", {60, 0}, {100, 100});
            uitest::MakeImage(*effect.Children().back(), "Glint", {0, 40}, {50, 50});
            effect.SetActive(false);
            effects.push_back(effect.shared_from_this());
        }
        Add(*back, "Bg", {0, 0}, {1080, 1920});
        Node& panel = Add(*back, "Panel", {0, 0}, {600, 600});
        panel.AddComponent<CanvasGroup>();
        Add(panel, "Button", {0, 0}, {300, 200});
        Node& nestedNode = Add(*back, "Nested", {300, 500}, {400, 400});
        nested = nestedNode.AddComponent<Canvas>();
        nested->overrideSorting = true;
        nested->sortingOrder = 5;
        Add(nestedNode, "Popup", {0, 0}, {300, 300});
        Add(*front, "Overlay", {100, 350}, {600, 600});  // over the popup and the panel
    }
    Node& Add(Node& parent, const std::string& name, Vector2 centre, Vector2 size) {
        Node& node = uitest::MakeImage(parent, name, centre, size).GetNode();
        nodes.push_back(&node);
        return node;
    }
    Node& Pick(size_t i) const { return *nodes[i % nodes.size()]; }
    // As the pools do: out of the pool's group to its parent, then shown; back hidden, then parked.
    void Spawn(Node& effect, Node& parent) {
        effect.SetParent(&parent);
        effect.SetActive(true);
    }
    void Park(Node& effect) {
        effect.SetActive(false);
        effect.SetParent(pool.get());
    }
    std::vector<Canvas*> Canvases() const {
        return {back->GetComponent<Canvas>(), front->GetComponent<Canvas>(), nested};
    }
    Canvas* nested = nullptr;
};

}  // namespace

RC_GTEST_PROP(HitTargetsTest, answersAsAFreshDrawListWhateverChangesBetweenQueries, ()) {
    Scene scene;
    HitTargets targets;
    const auto steps = Uniform(1, 60);
    for (int step = 0; step < steps; ++step) {
        // Several changes between two queries, so that a patch meets them together.
        for (int change = Uniform(1, 4); change > 0; --change) {
            const auto which = static_cast<size_t>(Uniform(0, 1000));
            Node& node = scene.Pick(which);
            Node& effect = *scene.effects[which % scene.effects.size()];
            switch (Uniform(0, 24)) {
                case 0:
                    node.Transform().anchoredPosition = {static_cast<float>(Uniform(-600, 600)),
                                                         static_cast<float>(Uniform(-900, 900))};
                    break;
                case 1:
                    node.Transform().localScale = {*rc::gen::element(0.0f, 0.5f, 1.0f, 2.0f), 1, 1};
                    break;
                case 2:
                    node.Transform().localEulerAngles.z = static_cast<float>(Uniform(0, 360));
                    break;
                case 3:
                    node.SetActive(!node.activeSelf());
                    break;
                case 4:
                    if (auto* g = node.GetComponent<Graphic>()) g->SetEnabled(!g->enabled());
                    break;
                case 5:
                    if (auto* g = node.GetComponent<Graphic>()) g->raycastTarget = !g->raycastTarget;
                    break;
                case 6:
                    scene.Add(node, "Added" + std::to_string(step), {0, 0}, {150, 150});
                    break;
                case 7:
                    // The nested canvas stays: the scene keeps a pointer to it.
                    if (&node != scene.nodes.front() && node.ChildCount() == 0 &&
                        node.GetComponent<Canvas>() == nullptr) {
                        std::erase(scene.nodes, &node);
                        node.DestroyImmediate();
                    }
                    break;
                case 8:
                    node.SetAsFirstSibling();
                    break;
                case 9: {
                    Node& other = scene.Pick(which / 7 + 1);
                    if (!other.IsChildOf(node)) node.SetParent(&other);
                    break;
                }
                case 10:
                    node.SetParent(scene.parked.get());  // out of the drawn trees, and back later
                    break;
                case 11:
                    if (auto* group = node.GetOrAddComponent<CanvasGroup>())
                        group->blocksRaycasts = !group->blocksRaycasts;
                    break;
                case 12:
                    scene.Canvases()[which % 3]->sortingOrder = Uniform(-2, 8);
                    break;
                case 13:
                    scene.Canvases()[which % 3]->overrideSorting ^= true;
                    break;
                case 14:
                    node.Transform().sizeDelta = {static_cast<float>(Uniform(0, 800)), 300};
                    break;
                case 15:
                    if (auto* mask = node.GetComponent<RectMask>())
                        mask->SetEnabled(!mask->enabled());
                    else
                        node.AddComponent<RectMask>();
                    break;
                case 16:
                    if (!node.IsChildOf(effect)) scene.Spawn(effect, node);
                    break;
                case 17:
                    scene.Park(effect);
                    break;
                case 18:  // a graphic of a spawned effect switched off or on where it is
                    if (auto* g = effect.GetComponent<Graphic>()) g->SetEnabled(!g->enabled());
                    break;
                case 19: {  // a part of an effect hidden or shown, or moved to another node
                    if (effect.ChildCount() == 0) break;
                    Node& spark = *effect.GetChild(0);
                    if (which % 2 == 0)
                        spark.SetActive(!spark.activeSelf());
                    else if (!node.IsChildOf(effect) && !node.IsChildOf(spark))
                        spark.SetParent(&node);
                    break;
                }
                case 20:
                    // Destroyed at the end of the frame, or let go of once out of the tree (a new node may
                    // then take its address).
                    if (&node != scene.nodes.front() && node.ChildCount() == 0 &&
                        node.GetComponent<Canvas>() == nullptr) {
                        std::erase(scene.nodes, &node);
                        if (which % 2 == 0) {
                            node.Destroy();
                            Node::FlushPendingDestroys();
                        } else {
                            node.SetParent(nullptr);  // the last owner was the parent
                        }
                        scene.Add(*scene.back, "Renewed" + std::to_string(step), {0, 0}, {200, 200});
                    }
                    break;
                case 21:
                    node.SetAsLastSibling();
                    break;
                case 22:  // kept placements must see every field of a transform
                    if (which % 2 == 0)
                        node.Transform().pivot = {*rc::gen::element(0.0f, 0.5f, 1.0f), 0.5f};
                    else
                        node.Transform().anchorMax = {0.5f, *rc::gen::element(0.5f, 1.0f)};
                    break;
                case 23:
                    node.Transform().localScale = {1, *rc::gen::element(0.0f, 1.0f, -1.0f), 1};
                    break;
            }
        }
        // Anywhere on the screen, and where the nodes are (where they overlap, the order decides).
        for (int q = 0; q < 3; ++q)
            ExpectSameHit(targets,
                          {static_cast<float>(Uniform(0, 1080)), static_cast<float>(Uniform(0, 1920))});
        for (const Node* placed : scene.nodes) {
            const auto corners = placed->Transform().GetWorldCorners();
            ExpectSameHit(targets, (corners[0] + corners[2]) / 2);
        }
    }
}

TEST(HitTargetsTest, keepsItsTableWhileOnlyTransformsChangeAndBuildsAgainForAShapeChange) {
    Scene scene;
    HitTargets targets;
    const Vector2 centre = uitest::ScreenAt({0, 0});
    ASSERT_EQ(targets.FirstHit(centre)->node->Name(), "Button");
    scene.Pick(2).Transform().anchoredPosition = {400, 0};  // the button moves away
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Panel");
    EXPECT_EQ(targets.Builds(), 1u);
    scene.Pick(1).SetActive(false);  // the panel hides, its button with it: a patch
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Bg");
    EXPECT_EQ(targets.Builds(), 1u);
    EXPECT_EQ(targets.Patches(), 1u);
    // Changes out of the drawn trees leave the table as it is: a tree built without a canvas, a
    // node made and parked in an inactive one.
    auto loose = Node::Create("Loose");
    loose->CreateChild("Child")->AddComponent<Image>();
    scene.parked->CreateChild("Hidden")->AddComponent<Image>();
    loose->SetParent(scene.parked.get());
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Bg");
    EXPECT_EQ(targets.Builds() + targets.Patches(), 2u);
    scene.Pick(1).SetActive(true);
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Panel");
    scene.Pick(1).SetAsFirstSibling();  // behind the background now
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Bg");
    // An effect spawned over the button and parked again is patched in and out.
    scene.Spawn(*scene.effects[0], scene.Pick(1));
    scene.Pick(1).SetAsLastSibling();
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Effect0");
    scene.Park(*scene.effects[0]);
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Panel");
    EXPECT_EQ(targets.Builds(), 1u);
    // A change at a canvas builds again.
    scene.nested->SetEnabled(false);
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Panel");
    EXPECT_EQ(targets.Builds(), 2u);
}

// The change log keeps only the last few dozen changes: a table older than that is built again,
// and destroyed nodes are named without being read.
TEST(HitTargetsTest, buildsAgainWhenTheChangeLogNoLongerReachesBack) {
    Scene scene;
    HitTargets targets;
    const Vector2 centre = uitest::ScreenAt({0, 0});
    ASSERT_EQ(targets.FirstHit(centre)->node->Name(), "Button");
    for (int k = 0; k < 200; ++k) scene.Pick(2).SetActive(k % 2 == 1);
    EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Button");
    EXPECT_EQ(targets.Builds(), 2u);
    // A node patched in, then freed (the next one may take its address), then patched out.
    for (int k = 0; k < 5; ++k) {
        auto extra = uitest::MakeNode(scene.Pick(2), "Extra", {0, 0}, {50, 50}).shared_from_this();
        extra->AddComponent<Image>();
        EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Extra");
        extra->SetParent(nullptr);
        extra.reset();
        EXPECT_EQ(targets.FirstHit(centre)->node->Name(), "Button");
    }
    EXPECT_EQ(targets.Builds(), 2u);
}
