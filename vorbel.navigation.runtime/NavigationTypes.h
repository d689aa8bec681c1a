#pragma once
// The navigation library's enumerations: where a view goes, what runs around an operation, and the
// end code of a popup or system dialog.
#include <cstdint>
#include <string>

namespace VorbelGames::Navigation {

enum class ContentLayer : int32_t { Page = 0, Popup = 1, System = 2, Custom = 3 };

enum class TransitionType : int32_t { None = 0, Fade = 1, Page = 2 };

enum class DialogResult : int32_t { Close = 0, Ok = 1, Cancel = 2, Other1 = 3 };

// The value names as they read in logs and error texts; a value outside the enumeration reads as its
// number.
std::string ToString(ContentLayer layer);
std::string ToString(TransitionType type);
std::string ToString(DialogResult result);

}  // namespace VorbelGames::Navigation
