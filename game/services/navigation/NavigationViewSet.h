#pragma once
// Which view template each page, popup and system dialog uses: template names of the template
// catalogue, by routing value. Authored data that the installer provides (loaded from settings).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/navigation/NavigationNames.h"

namespace Helper {

class NavigationViewSet {
public:
    void SetPage(Page page, std::string templateName) { _pages[page] = std::move(templateName); }
    void SetPopup(Popup popup, std::string templateName) { _popups[popup] = std::move(templateName); }
    // System dialogs need templates too to be shown at all; they have a map of their own.
    void SetSystemPopup(SystemPopup popup, std::string templateName) {
        _systemPopups[popup] = std::move(templateName);
    }
    // An entry by the value's name ("TitlePage", "PausePopup", "Alert"), as a settings file gives
    // them; false for a name of no page, popup or system dialog.
    bool Set(std::string_view name, std::string templateName);

    // The template for a view name: the page entry when the name parses as a page, else the popup
    // entry when it parses as a popup, else the system dialog entry; none when there is no entry.
    std::optional<std::string> GetTemplate(std::string_view templateName) const;

    const std::map<Page, std::string>& pages() const { return _pages; }
    const std::map<Popup, std::string>& popups() const { return _popups; }
    const std::map<SystemPopup, std::string>& systemPopups() const { return _systemPopups; }

private:
    std::map<Page, std::string> _pages;
    std::map<Popup, std::string> _popups;
    std::map<SystemPopup, std::string> _systemPopups;
};

}  // namespace Helper
