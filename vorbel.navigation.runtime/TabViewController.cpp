/*
 * Switches the sheets of a tab view by following its toggles. On creation toggles are paired with
 * sheets and their change events subscribed; a push then picks the starting tab by flipping its
 * toggle, which runs the change handler. The handler tells the sheet its tab index, and shows it
 * only if the tab view itself is shown, since otherwise the tab view's own show does it.
 */
#include "vorbel.navigation.runtime/TabViewController.h"

#include <algorithm>

namespace VorbelGames::Navigation {

using platform::Task;
using UI::VXToggle;

namespace {
// Returns null for an object that is freed or marked destroyed. The raw pointer keeps nothing
// alive, so it is for immediate use.
template <typename T>
T* Live(const std::weak_ptr<T>& weak) {
    auto p = weak.lock();
    return p && !p->IsDestroyed() ? p.get() : nullptr;
}
}  // namespace

TabViewController::TabViewController(TabViewStyle style, std::vector<VXToggle*> toggles,
                                     std::vector<TabSheetController*> sheets, int startTab)
    : tabViewStyle(style),
      tabToggles(std::move(toggles)),
      sheetControllers(std::move(sheets)),
      startTabIndex(startTab) {}

void TabViewController::Awake() {
    SubViewController::Awake();
    // Without this, sheets found as sub-views could be shown along with the tab view whatever
    // their toggles say.
    for (auto* sheet : sheetControllers)
        if (sheet) sheet->isShowOnPushed = false;
    if (tabViewStyle == TabViewStyle::MultipleSheet) {
        // With four toggles and three sheets three pairs are made, and the fourth toggle is not
        // watched.
        const size_t count = std::min(tabToggles.size(), sheetControllers.size());
        for (size_t i = 0; i < count; ++i) Watch(tabToggles[i], static_cast<int>(i), sheetControllers[i]);
    } else {
        TabSheetController* first = sheetControllers.empty() ? nullptr : sheetControllers.front();
        for (size_t i = 0; i < tabToggles.size(); ++i) Watch(tabToggles[i], static_cast<int>(i), first);
    }
    if (!tabToggles.empty() && tabToggles.front())
        _toggleGroup = platform::WeakOf(tabToggles.front()->group());
}

void TabViewController::Watch(VXToggle* toggle, int index, TabSheetController* sheet) {
    TabViews.push_back({index, platform::WeakOf(toggle), platform::WeakOf(sheet)});
    if (!toggle) return;
    std::weak_ptr<TabSheetController> weakSheet = platform::WeakOf(sheet);
    _toggleWatches.push_back(toggle->onValueChanged.Subscribe(
        [this, index, weakSheet](bool on) { OnToggleChanged(index, on, Live(weakSheet)); }));
}

void TabViewController::OnDestroy() {
    // The handlers capture this object, so they are dropped before the base class tears down.
    _toggleWatches.clear();
    SubViewController::OnDestroy();
}

UI::VXToggleGroup* TabViewController::ToggleGroup() const {
    return Live(_toggleGroup);
}

// --- lifecycle ---

void TabViewController::OnPush(const ParametersPtr& parameters) {
    // Pushed first: the toggling below must reach the change handler, which ignores a tab view that
    // is not pushed.
    SubViewController::OnPush(parameters);
    if (!parameters) return;
    // A missing key falls back to startTabIndex. With three toggles, 0 to 2 are accepted; -1 or 3
    // leaves the toggles as they are, as does a push without parameters.
    const int index = parameters->GetValueOrDefault<int>(TAB_INDEX, startTabIndex, false);
    if (index < 0 || static_cast<size_t>(index) >= tabToggles.size() ||
        !tabToggles[static_cast<size_t>(index)])
        return;
    VXToggle& toggle = *tabToggles[static_cast<size_t>(index)];
    // Off and on again, so that the handler runs even for the tab that is already on.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
}

Task<void> TabViewController::OnShowAsync() {
    if (auto* group = ToggleGroup()) group->SetAllowSwitchOff(false);
    for (const auto& pair : TabViews) {
        VXToggle* tab = Live(pair.Tab);
        TabSheetController* sheet = Live(pair.View);
        // The first toggle that is on decides, and its sheet's task is returned, so the tab view's
        // show lasts as long as that sheet's. No live sheet counts as done.
        if (tab && tab->isOn()) return sheet ? sheet->ShowAsync() : platform::CompletedTask();
    }
    return platform::CompletedTask();
}

Task<void> TabViewController::OnHideAsync() {
    // Undoes the setting made by OnShowAsync, so that while hidden the group lets a tab be
    // switched off, as the next OnPush does.
    if (auto* group = ToggleGroup()) group->SetAllowSwitchOff(true);
    for (auto* sheet : sheetControllers)
        if (sheet && !sheet->IsDestroyed()) sheet->ForceHide();
    return platform::CompletedTask();
}

void TabViewController::OnPop() {
    SubViewController::OnPop();
    // Sheets found under the tab view were popped with its sub-views already.
    const auto subViews = SubViews();
    for (auto* sheet : sheetControllers) {
        if (!sheet || sheet->IsDestroyed()) continue;
        // A sheet placed elsewhere in the tree is not among the sub-views and would otherwise stay
        // pushed.
        if (std::find(subViews.begin(), subViews.end(), sheet) == subViews.end()) sheet->Pop();
    }
}

void TabViewController::OnToggleChanged(int index, bool on, TabSheetController* sheet) {
    if (!Pushed() || !sheet) return;
    if (on) {
        sheet->OnChangedTab(index);
        // Before the tab view is shown its own show brings the sheet of the tab that is on.
        if (Showed() && !sheet->Showed()) sheet->ShowAsync().Forget();
        OnChangedSheet.Invoke(index, sheet);
    } else if (tabViewStyle == TabViewStyle::MultipleSheet) {
        // Skipped for OneSheet, where the tab switched on next uses the same sheet. Not awaited,
        // so this hide can overlap the next sheet's show.
        sheet->HideAsync().Forget();
    }
}

// --- arranging ---

void TabViewController::SetActives(const std::vector<bool>& enables) {
    if (!SameLength(enables.size())) return;
    for (size_t i = 0; i < enables.size(); ++i) {
        if (tabToggles[i]) tabToggles[i]->GetNode().SetActive(enables[i]);
        if (i < sheetControllers.size() && sheetControllers[i])
            sheetControllers[i]->GetNode().SetActive(enables[i]);
    }
}

void TabViewController::SetInteractable(const std::vector<bool>& enables) {
    if (!SameLength(enables.size())) return;
    for (size_t i = 0; i < enables.size(); ++i)
        if (tabToggles[i]) tabToggles[i]->SetInteractable(enables[i]);
}

void TabViewController::SetToggleEnables(const std::vector<bool>& enables) {
    if (!SameLength(enables.size())) return;
    for (size_t i = 0; i < enables.size(); ++i)
        if (tabToggles[i]) tabToggles[i]->SetEnabled(enables[i]);
}

void TabViewController::SetArrangingTabViews(const std::vector<int>& order) {
    if (!SameLength(order.size())) return;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == -1) continue;
        if (tabToggles[i]) tabToggles[i]->GetNode().SetSiblingIndex(order[i]);
        if (i < sheetControllers.size() && sheetControllers[i])
            sheetControllers[i]->GetNode().SetSiblingIndex(order[i]);
    }
}

int TabViewController::FindActiveOnTabCanvas() const {
    // Zero means either the first tab or no shown sheet. With OneSheet the pairs share one sheet,
    // so while it is shown three toggles give 2.
    int found = 0;
    for (const auto& pair : TabViews)
        if (TabSheetController* sheet = Live(pair.View); sheet && sheet->Showed())
            found = std::max(found, pair.Index);
    return found;
}

}  // namespace VorbelGames::Navigation
