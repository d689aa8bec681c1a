#pragma once
// A tab view: a row of toggles in one group and the sheets they switch between. With
// MultipleSheet each toggle has its own sheet (paired by position); with OneSheet every toggle
// drives the first sheet, which is told the tab index. The tab view shows its sheets itself: a
// sheet follows its toggle, never the tab view's own show.
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/ui/UiEvent.h"
#include "vorbel.navigation.runtime/SubViewController.h"
#include "vorbel.navigation.runtime/TabSheetController.h"
#include "vorbel.ui.runtime/Toggle/VXToggle.h"

namespace VorbelGames::Navigation {

enum class TabViewStyle : int32_t { MultipleSheet = 0, OneSheet = 1 };

class TabViewController : public SubViewController {
public:
    struct TabViewPair {
        int Index = 0;
        std::weak_ptr<UI::VXToggle> Tab;
        std::weak_ptr<TabSheetController> View;
    };

    // The parameter key that picks the tab on push.
    static constexpr const char* TAB_INDEX = "tab_index";

    // The toggles and sheets in tab order. Given here because the creation hook, which pairs them,
    // runs as the component is added.
    TabViewController(TabViewStyle style, std::vector<UI::VXToggle*> toggles,
                      std::vector<TabSheetController*> sheets, int startTab = 0);

    const TabViewStyle tabViewStyle;
    const std::vector<UI::VXToggle*> tabToggles;
    const std::vector<TabSheetController*> sheetControllers;
    int startTabIndex = 0;
    std::vector<TabViewPair> TabViews;
    // A tab was switched on: its index and the sheet it drives.
    platform::UiEvent<int, TabSheetController*> OnChangedSheet;

    // Each of these takes one value per tab; an array of another length changes nothing.
    void SetActives(const std::vector<bool>& enables);
    void SetInteractable(const std::vector<bool>& enables);
    void SetToggleEnables(const std::vector<bool>& enables);
    // For each tab i with order[i] != -1: its toggle and its sheet take sibling index order[i].
    void SetArrangingTabViews(const std::vector<int>& order);
    // The highest tab index whose sheet is shown; 0 when none is.
    int FindActiveOnTabCanvas() const;
    UI::VXToggleGroup* ToggleGroup() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnPush(const ParametersPtr& parameters) override;
    platform::Task<void> OnShowAsync() override;
    platform::Task<void> OnHideAsync() override;
    void OnPop() override;

private:
    void OnToggleChanged(int index, bool on, TabSheetController* sheet);
    void Watch(UI::VXToggle* toggle, int index, TabSheetController* sheet);
    bool SameLength(size_t length) const { return length == tabToggles.size(); }

    std::weak_ptr<UI::VXToggleGroup> _toggleGroup;
    std::vector<platform::Subscription> _toggleWatches;
};

}  // namespace VorbelGames::Navigation
