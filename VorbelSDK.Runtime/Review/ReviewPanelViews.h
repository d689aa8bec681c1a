#pragma once
// The templates of the two panels, built in code: a darkened backdrop over the whole parent and a
// centred card (laid out on the 1080 x 1920 reference canvas) with the panel's component on the
// root. The application carries them in its template catalogue; nothing in it opens them.
#include "VorbelSDK.Runtime/Review/AppReviewPanel.h"
#include "VorbelSDK.Runtime/Review/RequireUpdatePanel.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Server {

inline constexpr const char* APP_REVIEW_PANEL_TEMPLATE = "VorbelSDK/AppReviewPanel";
inline constexpr const char* REQUIRE_UPDATE_PANEL_TEMPLATE = "VorbelSDK/RequireUpdatePanel";

// Texts the panels start with, before an application sets its own.
inline constexpr const char* REVIEW_TITLE = "Enjoying the game?";
inline constexpr const char* REVIEW_SUBTITLE = "Tap a star to rate it.";
inline constexpr const char* UPDATE_MAIN = "A new version is out";
inline constexpr const char* UPDATE_SUB = "Update now for the latest games and fixes.";

platform::NodePtr BuildAppReviewPanel();
platform::NodePtr BuildRequireUpdatePanel();

// Registers both under the names above in this thread's template catalogue.
void RegisterReviewPanelTemplates();

}  // namespace VorbelGames::Server
