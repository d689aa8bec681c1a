#include "platform/ui/LayoutGroup.h"

#include "platform/ui/ThreadList.h"

#include <algorithm>

namespace platform {

namespace {

thread_local ThreadList<LayoutGroup> t_groups;

size_t Depth(const Node& node) {
    size_t d = 0;
    for (const Node* n = node.Parent(); n; n = n->Parent()) ++d;
    return d;
}

}  // namespace

std::vector<Node*> LayoutGroup::RectChildren() const {
    std::vector<Node*> out;
    for (const auto& child : GetNode().Children()) {
        if (!child->activeInHierarchy()) continue;
        auto* element = child->GetComponent<LayoutElement>();
        if (element && element->isActiveAndEnabled() && element->ignoreLayout) continue;
        out.push_back(child.get());
    }
    return out;
}

void LayoutGroup::OnEnable() {
    t_groups.Add(this);
}
void LayoutGroup::OnDisable() {
    t_groups.Remove(this);
}

void LayoutGroup::RebuildAll() {
    auto groups = t_groups.items;
    std::stable_sort(groups.begin(), groups.end(), [](LayoutGroup* a, LayoutGroup* b) {
        return Depth(a->GetNode()) < Depth(b->GetNode());
    });
    for (LayoutGroup* g : groups)
        if (t_groups.Contains(g)) g->SetLayout();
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
