#pragma once
// The demo's views, registered as templates: three pages with their popups, a page with a tab view
// of three sheets and a toast, and the scene whose root page is "Home".
namespace VorbelGames::Navigation::Showcase {

// Registers the view templates and the scene "ShowcaseLobby" on this thread.
void RegisterShowcaseViews();

inline constexpr const char* SHOWCASE_SCENE = "ShowcaseLobby";

}  // namespace VorbelGames::Navigation::Showcase
