/*
 * Walks both lists up to the longer one's length, so lists of unequal length work; an index
 * outside them, such as -1, selects nothing and shows the normal button at every position.
 */
#include "vorbel.ui.runtime/Button/EasyTabButton.h"

namespace VorbelGames::UI {

namespace {
void SetActiveAt(const std::vector<platform::WeakNode>& nodes, size_t i, bool active) {
    if (i >= nodes.size()) return;
    if (auto n = nodes[i].lock(); n && !n->IsDestroyed()) n->SetActive(active);
}
}  // namespace

void EasyTabButton::SetActive(int index) {
    const size_t count = std::max(_normalButtonArray.size(), _highlightButtonArray.size());
    for (size_t i = 0; i < count; ++i) {
        const bool selected = static_cast<int>(i) == index;
        SetActiveAt(_normalButtonArray, i, !selected);
        SetActiveAt(_highlightButtonArray, i, selected);
    }
}

}  // namespace VorbelGames::UI
