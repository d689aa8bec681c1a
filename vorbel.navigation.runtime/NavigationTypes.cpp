/*
 * Turns the navigation enumerations into text through plain switches, falling back to the number
 * for a value that matches no case.
 */
#include "vorbel.navigation.runtime/NavigationTypes.h"

namespace VorbelGames::Navigation {

std::string ToString(ContentLayer layer) {
    switch (layer) {
        case ContentLayer::Page:
            return "Page";
        case ContentLayer::Popup:
            return "Popup";
        case ContentLayer::System:
            return "System";
        case ContentLayer::Custom:
            return "Custom";
    }
    // Reached by a value cast from outside the enumeration: 7 reads as "7". NavigatorBase relies
    // on this to name an unknown layer in its exception.
    return std::to_string(static_cast<int32_t>(layer));
}

std::string ToString(TransitionType type) {
    switch (type) {
        case TransitionType::None:
            return "None";
        case TransitionType::Fade:
            return "Fade";
        case TransitionType::Page:
            return "Page";
    }
    // The switch has no default label, so a compiler can warn when a new enumerator is left
    // without a name.
    return std::to_string(static_cast<int32_t>(type));
}

std::string ToString(DialogResult result) {
    switch (result) {
        case DialogResult::Close:
            return "Close";
        case DialogResult::Ok:
            return "Ok";
        case DialogResult::Cancel:
            return "Cancel";
        case DialogResult::Other1:
            return "Other1";
    }
    return std::to_string(static_cast<int32_t>(result));
}

}  // namespace VorbelGames::Navigation
