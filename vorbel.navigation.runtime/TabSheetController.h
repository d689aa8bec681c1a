#pragma once
// One sheet of a tab view: a sub-view the tab view shows while its tab is on and tells which tab
// switched to it.
#include "vorbel.navigation.runtime/SubViewController.h"

namespace VorbelGames::Navigation {

class TabSheetController : public SubViewController {
public:
    // A tab driving this sheet was switched on.
    virtual void OnChangedTab(int /*index*/) {}
    // For the application: the sheet should redraw what tab `index` shows.
    virtual void OnRefreshTab(int /*index*/) {}
};

}  // namespace VorbelGames::Navigation
