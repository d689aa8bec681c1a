/*
 * Drives the UI from a main loop through two subscriptions, one per phase, held as members.
 */
#include "platform/ui/UiSystem.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Node.h"
#include "platform/ui/Selectable.h"

namespace platform {

UiSystem::UiSystem(MainLoop& loop) {
    _tween = loop.Add(FramePhase::Tween, [&loop] {
        const auto& t = loop.GetTime();
        Graphic::StepCrossFades(static_cast<float>(t.deltaTime), static_cast<float>(t.unscaledDeltaTime));
    });
    _layout = loop.Add(FramePhase::Layout, [] { RunLayoutPass(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::RunLayoutPass() {
    // Order matters: Start hooks may still change the tree, and destroyed nodes should be gone
    // before the groups are laid out.
    Component::RunPendingStarts();
    Node::FlushPendingDestroys();
    LayoutGroup::RebuildAll();
    Selectable::RefreshStatesIfGroupsChanged();
}

}  // namespace platform
