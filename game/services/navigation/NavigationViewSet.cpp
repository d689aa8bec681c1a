/*
 * Stores and finds template names by view name, in one map per kind of view. Writing and reading
 * try the kinds in the same order, page, popup, system dialog, so a name leads both to the same
 * map.
 */
#include "game/services/navigation/NavigationViewSet.h"

namespace Helper {

namespace {
template <typename K>
std::optional<std::string> Lookup(const std::map<K, std::string>& map, K key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}
}  // namespace

// Any number parses as a page, so "1" sets TitlePage and popups and dialogs can be reached only by
// name.
bool NavigationViewSet::Set(std::string_view name, std::string templateName) {
    if (auto page = ParsePage(name)) {
        SetPage(*page, std::move(templateName));
    } else if (auto popup = ParsePopup(name)) {
        SetPopup(*popup, std::move(templateName));
    } else if (auto system = ParseSystemPopup(name)) {
        SetSystemPopup(*system, std::move(templateName));
    } else {
        return false;
    }
    return true;
}

std::optional<std::string> NavigationViewSet::GetTemplate(std::string_view templateName) const {
    // The first kind that parses decides. A page without an entry gives none, and the popups are
    // not tried.
    if (auto page = ParsePage(templateName)) return Lookup(_pages, *page);
    if (auto popup = ParsePopup(templateName)) return Lookup(_popups, *popup);
    if (auto system = ParseSystemPopup(templateName)) return Lookup(_systemPopups, *system);
    return std::nullopt;
}

}  // namespace Helper
