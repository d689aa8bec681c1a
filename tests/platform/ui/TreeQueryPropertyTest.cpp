// The tree queries that the layout and event passes lean on, against the plain definitions they
// must keep to the bit: canvas-group state walked up from a node, and a node's rect and world
// matrix found recursively through its parents (the root canvas covering the screen).
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/core/ThreadServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Screen.h"

using namespace platform;

namespace {

// Collect upwards until a group that ignores its parents, then combine top down.
GroupState ReferenceGroups(const Node& node) {
    std::vector<const CanvasGroup*> groups;
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (const auto& c : n->Components()) {
            const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            groups.push_back(g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Combine(**it);
    return state;
}

const Canvas* ReferenceRootCanvas(const Node& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() ? canvas : nullptr;
}

Rect ReferenceRect(const Node& node) {
    if (const Canvas* canvas = ReferenceRootCanvas(node)) {
        const Vector2 sz = canvas->RootSize();
        return Rect{-sz.x / 2, -sz.y / 2, sz.x, sz.y};
    }
    return node.Transform().PlaceIn(node.Parent() ? ReferenceRect(*node.Parent()) : Rect{}).rect;
}

Affine2D ReferenceWorld(const Node& node) {
    Affine2D m;
    for (const Node* n = &node; n; n = n->Parent()) {
        const Canvas* canvas = ReferenceRootCanvas(*n);
        const Affine2D local =
            canvas ? canvas->RootLocalToWorld()
                   : n->Transform().PlaceIn(n->Parent() ? ReferenceRect(*n->Parent()) : Rect{}).localToParent;
        m = local * m;
        if (canvas) break;
    }
    return m;
}

bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameBits(const Rect& a, const Rect& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) &&
           SameBits(a.height, b.height);
}

bool SameBits(const Affine2D& a, const Affine2D& b) {
    return SameBits(a.a, b.a) && SameBits(a.b, b.b) && SameBits(a.c, b.c) && SameBits(a.d, b.d) &&
           SameBits(a.tx, b.tx) && SameBits(a.ty, b.ty);
}

float Quarter(int lo, int hi) {
    return static_cast<float>(*rc::gen::inRange(lo * 4, hi * 4)) / 4.0f;
}
float Unit() {
    return static_cast<float>(*rc::gen::inRange(0, 11)) / 10.0f;
}

// A chain of nodes from a root down; every node gets random placement fields and components.
std::vector<NodePtr> RandomChain(int depth, bool withCanvases) {
    std::vector<NodePtr> chain{Node::Create("N0")};
    for (int i = 1; i < depth; ++i) chain.push_back(chain.back()->CreateChild("N" + std::to_string(i)));
    for (auto& n : chain) {
        auto& t = n->Transform();
        t.anchorMin = {Unit(), Unit()};
        t.anchorMax = {Unit(), Unit()};
        t.pivot = {Unit(), Unit()};
        t.anchoredPosition = {Quarter(-300, 300), Quarter(-300, 300)};
        t.sizeDelta = {Quarter(-100, 400), Quarter(-100, 400)};
        t.localScale = {Quarter(-2, 3), Quarter(-2, 3), 1};
        t.localEulerAngles.z = static_cast<float>(*rc::gen::inRange(-2, 3)) * 15.0f;
        // Canvases are rare enough that long chains up to a root canvas (or the root) occur.
        if (withCanvases && *rc::gen::inRange(0, 12) == 0) {
            auto* canvas = n->AddComponent<Canvas>();
            if (*rc::gen::inRange(0, 3) == 0) canvas->SetEnabled(false);
            if (*rc::gen::inRange(0, 2) == 0) n->AddComponent<CanvasScaler>();
        }
        for (int c = *rc::gen::inRange(0, 3); c > 0; --c) {
            switch (*rc::gen::inRange(0, 3)) {
                case 0:
                    n->AddComponent<Image>();
                    break;
                default: {
                    auto* g = n->AddComponent<CanvasGroup>();
                    g->alpha = Unit();
                    g->interactable = *rc::gen::inRange(0, 4) != 0;
                    g->blocksRaycasts = *rc::gen::inRange(0, 4) != 0;
                    g->ignoreParentGroups = *rc::gen::inRange(0, 5) == 0;
                    if (*rc::gen::inRange(0, 5) == 0) g->SetEnabled(false);
                }
            }
        }
    }
    return chain;
}

}  // namespace

RC_GTEST_PROP(TreeQueries, GroupStateIsTheGroupsAboveCombinedTopDown, ()) {
    const auto chain = RandomChain(*rc::gen::inRange(1, 14), false);
    for (const auto& n : chain) {
        const GroupState got = GroupState::Resolve(*n), want = ReferenceGroups(*n);
        RC_ASSERT(SameBits(got.alpha, want.alpha));
        RC_ASSERT(got.interactable == want.interactable);
        RC_ASSERT(got.blocksRaycasts == want.blocksRaycasts);
    }
}

// Chains past 32 nodes take the long path of the walk.
RC_GTEST_PROP(TreeQueries, RectsAndWorldMatricesFollowTheParentsRecursively, ()) {
    platform::ThreadServices::ResetAll();
    const int depth = *rc::gen::inRange(0, 2) == 0 ? *rc::gen::inRange(33, 41) : *rc::gen::inRange(1, 33);
    const auto chain = RandomChain(depth, *rc::gen::inRange(0, 3) != 0);
    for (const auto& n : chain) {
        RC_ASSERT(SameBits(n->Transform().rect(), ReferenceRect(*n)));
        RC_ASSERT(SameBits(n->Transform().LocalToWorldMatrix(), ReferenceWorld(*n)));
    }
}
