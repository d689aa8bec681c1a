/*
 * Exercises the node tree: finding, moving and activating nodes, looking up components, and
 * destroying both. Most tests attach a Probe, which writes each hook it receives to a log owned by
 * the test, and compare that log with the exact order expected. They usually clear it after the
 * setup, so that it holds only what the step under test caused. UiSystem::RunLayoutPass matters
 * here as the moment when Start hooks run and nodes marked by Destroy really go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Node.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

// Records its hooks into a shared log.
class Probe : public Component {
public:
    // The log is borrowed and must outlive the component, which still writes to it while its node
    // is being destroyed. The tests therefore declare the log before the root, so that it goes
    // after it.
    explicit Probe(std::vector<std::string>* log) : _log(log) {}
    std::string tag = "p";

protected:
    // Writes the tag where the other hooks write the node's name. Awake runs inside AddComponent,
    // before the caller has a pointer through which to change the tag, so the entry reads
    // "p:Awake".
    void Awake() override { _log->push_back(tag + ":Awake"); }
    void OnEnable() override { _log->push_back(GetNode().Name() + ":Enable"); }
    void OnDisable() override { _log->push_back(GetNode().Name() + ":Disable"); }
    void OnDestroy() override { _log->push_back(GetNode().Name() + ":Destroy"); }
    void Start() override { _log->push_back(GetNode().Name() + ":Start"); }

private:
    std::vector<std::string>* _log;
};

// Has no tie to Component, so looking it up works only if components are searched by what they
// implement, not just by their registered class.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};
class Marked : public Component, public IMarker {
public:
    int Mark() const override { return 7; }
};

}  // namespace

// Find follows a path of names, one level for each part, FindChild looks among direct children,
// and FindDescendant goes down to any depth.
TEST(NodeTest, FindsChildrenByNameAndPath) {
    auto root = Node::Create("Root");
    auto panel = root->CreateChild("Panel");
    auto ok = panel->CreateChild("Button_Ok");
    auto deep = ok->CreateChild("Label");
    root->CreateChild("Label");  // a shallower namesake found first by FindDescendant

    EXPECT_EQ(root->Find("Panel/Button_Ok"), ok.get());
    EXPECT_EQ(root->Find("Panel/Button_Ok/Label"), deep.get());
    // A path that breaks off gives null instead of throwing.
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->FindChild("Panel"), panel.get());
    // The search starts below the panel, so the Label directly under the root is out of its reach.
    EXPECT_EQ(panel->FindDescendant("Label"), deep.get());
    EXPECT_EQ(deep->GetPath(), "Root/Panel/Button_Ok/Label");
    EXPECT_TRUE(deep->IsChildOf(*root));
    EXPECT_FALSE(root->IsChildOf(*deep));
    EXPECT_EQ(&deep->Root(), root.get());
}

TEST(NodeTest, ReparentingRejectsCyclesAndKeepsSiblingOrder) {
    auto root = Node::Create("Root");
    auto a = root->CreateChild("A");
    auto b = root->CreateChild("B");
    auto c = root->CreateChild("C");
    // Putting the root below its own child, or a node below itself, would close a loop and cut the
    // tree off from its root. Both are refused, and the checks below find the order of the
    // children untouched.
    EXPECT_THROW(root->SetParent(c.get()), std::invalid_argument);
    EXPECT_THROW(a->SetParent(a.get()), std::invalid_argument);

    // The order goes from A, B, C to C, A, B, and after the next move to C, B, A.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c.get());
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a.get());

    b->SetParent(a.get());
    EXPECT_EQ(b->Parent(), a.get());
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(a->ChildCount(), 1u);
}

TEST(NodeTest, ActivationRunsEnableAndDisableDownTheTree) {
    std::vector<std::string> log;
    auto root = Node::Create("Root");
    auto child = root->CreateChild("Child");
    auto grand = child->CreateChild("Grand");
    grand->AddComponent<Probe>(&log);
    // On an active node, AddComponent runs Awake and OnEnable at once, without waiting for a
    // layout pass.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "Grand:Enable"}));

    log.clear();
    // Only the child's own flag changes. The grandchild keeps its flag but counts as inactive
    // through its parent, and its hook runs for that.
    child->SetActive(false);
    EXPECT_FALSE(grand->activeInHierarchy());
    EXPECT_TRUE(grand->activeSelf());
    grand->SetActive(false);  // already inactive in the hierarchy: no second hook
    child->SetActive(true);   // grand stays inactive by itself
    EXPECT_EQ(log, (std::vector<std::string>{"Grand:Disable"}));

    log.clear();
    grand->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Grand:Enable"}));

    // Moving under an inactive parent deactivates, moving back reactivates.
    auto off = root->CreateChild("Off");
    off->SetActive(false);
    log.clear();
    // The grandchild's own flag stays set during both moves. What changes is whether all its
    // parents are active, and that alone triggers the hooks.
    grand->SetParent(off.get());
    grand->SetParent(root.get());
    EXPECT_EQ(log, (std::vector<std::string>{"Grand:Disable", "Grand:Enable"}));
}

TEST(NodeTest, ComponentsAreFoundByClassOrInterface) {
    auto root = Node::Create("Root");
    auto child = root->CreateChild("Child");
    child->SetActive(false);
    auto* marked = child->AddComponent<Marked>();

    // The two pointers have different types and may differ in address: the comparison first
    // converts the component to its interface part.
    EXPECT_EQ(child->GetComponent<IMarker>(), marked);
    EXPECT_EQ(child->GetComponent<IMarker>()->Mark(), 7);
    EXPECT_EQ(root->GetComponentInChildren<Marked>(), nullptr);  // inactive subtree skipped
    EXPECT_EQ(root->GetComponentInChildren<Marked>(true), marked);
    // The search upwards begins at the node itself, and finds the component although the node is
    // inactive.
    EXPECT_EQ(child->GetComponentInParent<Marked>(), marked);
    EXPECT_EQ(child->GetComponent<RectTransform>(), &child->Transform());
    // Must return the component already there. The count of 1 on the next line would be 2 if a
    // second one had been added.
    EXPECT_EQ(child->GetOrAddComponent<Marked>(), marked);
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(true).size(), 1u);
    // Needs both the component's own switch and a node active in the hierarchy. The lines below
    // turn on the node, then turn off the switch.
    EXPECT_FALSE(marked->isActiveAndEnabled());
    child->SetActive(true);
    EXPECT_TRUE(marked->isActiveAndEnabled());
    marked->SetEnabled(false);
    EXPECT_FALSE(marked->isActiveAndEnabled());
}

TEST(NodeTest, DestroyWaitsForTheLayoutPassAndWeakHoldersSeeIt) {
    std::vector<std::string> log;
    auto root = Node::Create("Root");
    auto child = root->CreateChild("Child");
    auto grand = child->CreateChild("Grand");
    child->AddComponent<Probe>(&log);
    grand->AddComponent<Probe>(&log);
    WeakNode weakChild = child, weakGrand = grand;
    // Lets go of the test's own references, so that the tree is the only owner and the weak
    // pointers can show when the nodes are freed.
    child.reset();
    grand.reset();

    UiSystem::RunLayoutPass();  // their Start hooks
    log.clear();
    // Only marks the node: until the next layout pass it stays alive and remains a child of the
    // root.
    root->GetChild(0)->Destroy();
    root->GetChild(0)->Destroy();  // twice is harmless
    EXPECT_TRUE(IsAlive(weakChild));
    EXPECT_EQ(root->ChildCount(), 1u);

    UiSystem::RunLayoutPass();
    EXPECT_FALSE(IsAlive(weakChild));
    EXPECT_FALSE(IsAlive(weakGrand));
    EXPECT_EQ(root->ChildCount(), 0u);
    // The whole subtree is disabled first, parent before child, and only then destroyed in the
    // same order. A second Destroy adds no second set of hooks.
    EXPECT_EQ(log,
              (std::vector<std::string>{"Child:Disable", "Grand:Disable", "Child:Destroy", "Grand:Destroy"}));
}

// The test still holds both nodes, so their memory stays valid after the destruction. They are
// flagged, taken apart from each other, and refuse a new parent or a new component.
TEST(NodeTest, DestroyImmediateLeavesHeldNodesFlagged) {
    auto root = Node::Create("Root");
    auto child = root->CreateChild("Child");
    auto grand = child->CreateChild("Grand");
    child->DestroyImmediate();
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(grand->IsDestroyed());
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(grand->Parent(), nullptr);
    EXPECT_FALSE(grand->activeInHierarchy());
    EXPECT_THROW(child->SetParent(root.get()), std::logic_error);
    EXPECT_THROW(child->AddComponent<Marked>(), std::logic_error);
}

// No Destroy is called and no layout pass runs: the root going out of scope frees the child, and
// its hooks must still run, disable before destroy.
TEST(NodeTest, DroppingTheLastOwnerStillRunsTheHooks) {
    std::vector<std::string> log;
    {
        auto root = Node::Create("Root");
        root->CreateChild("Child")->AddComponent<Probe>(&log);
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Child:Disable", "Child:Destroy"}));
}

TEST(NodeTest, StartRunsOnceAtTheFirstLayoutPassWhileEnabled) {
    std::vector<std::string> log;
    auto root = Node::Create("Root");
    auto a = root->CreateChild("A");
    auto b = root->CreateChild("B");
    a->AddComponent<Probe>(&log);
    b->AddComponent<Probe>(&log);
    // Switched off before any layout pass, so its Start stays pending until the first pass that
    // finds it active.
    b->SetActive(false);
    log.clear();
    UiSystem::RunLayoutPass();
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start"}));
    log.clear();
    b->SetActive(true);
    a->SetActive(false);
    a->SetActive(true);
    UiSystem::RunLayoutPass();
    // Switching A off and on again repeats its enable hooks but not its Start, which already ran
    // in the first pass.
    EXPECT_EQ(log, (std::vector<std::string>{"B:Enable", "A:Disable", "A:Enable", "B:Start"}));
}

TEST(NodeTest, DestroyComponentRemovesOnlyThatComponent) {
    std::vector<std::string> log;
    auto node = Node::Create("N");
    auto* probe = node->AddComponent<Probe>(&log);
    node->AddComponent<Marked>();
    log.clear();
    // Takes effect at once, unlike Destroy on a node. The probe pointer must not be used after
    // this.
    node->DestroyComponent(*probe);
    EXPECT_EQ(log, (std::vector<std::string>{"N:Disable", "N:Destroy"}));
    EXPECT_EQ(node->GetComponent<Probe>(), nullptr);
    EXPECT_NE(node->GetComponent<Marked>(), nullptr);
}

// The walks hold their own references to the children they visit: a hook that takes children out
// of the tree leaves the walk sound, skips the children taken out, and the children nobody else
// holds go when the walk ends, in sibling order (short and long sibling lists alike).
TEST(NodeTest, HooksThatDropSiblingsDuringAWalkLeaveItSound) {
    class Dropper : public Component {
    public:
        Dropper(std::vector<std::string>* log, Node* parent) : _log(log), _parent(parent) {}

    protected:
        void OnDisable() override {
            _log->push_back(GetNode().Name() + ":Disable");
            // Only the first child drops the others. The rest just log, so their entries show when
            // each of them was let go.
            if (GetNode().Name() != "C0") return;
            // Detach every later sibling: only the walk's own copy holds them now.
            while (_parent->ChildCount() > 1) _parent->GetChild(1)->SetParent(nullptr);
        }
        void OnDestroy() override { _log->push_back(GetNode().Name() + ":Destroy"); }

    private:
        std::vector<std::string>* _log;
        Node* _parent;
    };
    for (int count : {3, 12}) {
        SCOPED_TRACE(count);
        std::vector<std::string> log;
        auto root = Node::Create("Root");
        for (int i = 0; i < count; ++i) {
            // This reference ends with each turn of the loop, which leaves the tree as the only
            // owner of the children.
            auto child = root->CreateChild("C" + std::to_string(i));
            child->AddComponent<Dropper>(&log, root.get());
        }
        root->SetActive(false);
        // C0's hook detached the rest before the walk reached them: they were skipped, then went
        // with the walk's copy (the last owner), running their hooks in sibling order.
        std::vector<std::string> want{"C0:Disable"};
        // Each dropped child is disabled and destroyed before the next one goes, so the entries
        // come in pairs, unlike the destruction of a subtree, where all the disables come first.
        for (int i = 1; i < count; ++i) {
            want.push_back("C" + std::to_string(i) + ":Disable");
            want.push_back("C" + std::to_string(i) + ":Destroy");
        }
        // Compared while the root is still alive, so C0, which is still its child, has no destroy
        // entry.
        EXPECT_EQ(log, want);
        EXPECT_EQ(root->ChildCount(), 1u);
    }
}
