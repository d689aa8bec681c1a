#pragma once
// A page: a full-screen view of the Page layer, with an optional child named "Background" that is
// shown while the page is shown.
#include <string>

#include "vorbel.navigation.runtime/ViewController.h"

namespace VorbelGames::Navigation {

class PageController : public ViewController {
public:
    virtual std::string GetNavigationName() { return ""; }

protected:
    void Awake() override;
    platform::Task<void> OnShowAsync() override;
    platform::Task<void> OnHideAsync() override;
    void ShowBackground(bool show);

private:
    platform::WeakNode _pageBackground;
};

}  // namespace VorbelGames::Navigation
