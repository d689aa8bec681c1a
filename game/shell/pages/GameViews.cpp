/*
 * Makes the game's scene and views known to the navigator. Register supplies the builders behind
 * the template names, and AddTo maps the page and popup keys to those names, so both are needed
 * before a view can be opened by key.
 */
#include "game/shell/pages/GameViews.h"

#include "game/shell/pages/GamePageController.h"
#include "game/shell/pages/GameSceneController.h"
#include "game/shell/pages/PausePopupPlaceholder.h"
#include "game/shell/pages/TutorialPopupPlaceholder.h"

void GameViews::Register() {
    GameSceneController::RegisterScene();
    GamePageController::RegisterTemplate();
    PausePopupPlaceholder::RegisterTemplate();
    TutorialPopupPlaceholder::RegisterTemplate();
}

void GameViews::AddTo(Helper::NavigationViewSet& viewSet) {
    // An entry already in the set wins, so another popup can take the placeholder's place.
    if (!viewSet.GetTemplate("GamePage"))
        viewSet.SetPage(Helper::Page::GamePage, GamePageController::TEMPLATE_NAME);
    if (!viewSet.GetTemplate("PausePopup"))
        viewSet.SetPopup(Helper::Popup::PausePopup, PausePopupPlaceholder::TEMPLATE_NAME);
    if (!viewSet.GetTemplate("TutorialPopup"))
        viewSet.SetPopup(Helper::Popup::TutorialPopup, TutorialPopupPlaceholder::TEMPLATE_NAME);
}
