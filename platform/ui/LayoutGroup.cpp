#include "platform/ui/LayoutGroup.h"

#include "platform/ui/ThreadList.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace platform {

namespace {

using Groups = ThreadList<LayoutGroup>;
// Bumped whenever a group leaves the list, so a pass over a copy knows when to check membership.
// Not a thread service: a change counter, only compared with itself.
thread_local uint64_t t_groupRemovals = 0;

size_t Depth(const Node& node) {
    size_t d = 0;
    for (const Node* n = node.Parent(); n; n = n->Parent()) ++d;
    return d;
}

// The node's first LayoutElement, as GetComponent<LayoutElement> finds it, by the kind tag.
const LayoutElement* LayoutElementOn(const Node& node) {
    for (const auto& c : node.Components())
        if (c->IsKind(Component::kLayoutElement)) return static_cast<const LayoutElement*>(c.get());
    return nullptr;
}

}  // namespace

std::vector<Node*> LayoutGroup::RectChildren() const {
    std::vector<Node*> out;
    out.reserve(GetNode().ChildCount());
    for (const auto& child : GetNode().Children()) {
        if (!child->activeInHierarchy()) continue;
        const LayoutElement* element = LayoutElementOn(*child);
        if (element && element->isActiveAndEnabled() && element->ignoreLayout) continue;
        out.push_back(child.get());
    }
    return out;
}

void LayoutGroup::OnEnable() {
    Groups::Add(this);
}
void LayoutGroup::OnDisable() {
    Groups::Remove(this);
    ++t_groupRemovals;
}

void LayoutGroup::RebuildAll() {
    // Asked every frame, mostly with no group enabled: the pass is out of line, so that the test
    // alone pays no frame set-up.
    if (Groups::Items().empty()) return;
    []() __attribute__((noinline)) {
        // Shallowest first, ties in the order the groups were enabled.
        std::vector<std::pair<size_t, LayoutGroup*>> order;
        order.reserve(Groups::Items().size());
        for (LayoutGroup* g : Groups::Items()) order.emplace_back(Depth(g->GetNode()), g);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A layout may enable, disable or destroy groups; once one has left, skip those gone.
        const uint64_t removals = t_groupRemovals;
        for (const auto& [depth, g] : order) {
            if (t_groupRemovals != removals && !Groups::Contains(g)) continue;
            g->SetLayout();
        }
    }
    ();
}

void LayoutGroup::ForceRebuildLayoutImmediate(Node& root) {
    for (LayoutGroup* g : root.GetComponentsInChildren<LayoutGroup>())
        if (g->isActiveAndEnabled()) g->SetLayout();
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos, float size) const {
    auto& rt = child.Transform();
    // Children are anchored to the top-left corner, as layout groups do.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {0, 1};
    if (axis == 0) {
        rt.sizeDelta.x = size;
        rt.anchoredPosition.x = pos + size * rt.pivot.x;
    } else {
        rt.sizeDelta.y = size;
        rt.anchoredPosition.y = -pos - size * (1 - rt.pivot.y);
    }
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const Rect r = Transform().rect();
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    const int a = static_cast<int>(childAlignment);
    const float alignment = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

}  // namespace platform
