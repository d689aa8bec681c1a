/*
 * Connects the game's own classes to the shell. Templates are registered and the scene is built
 * through static calls, while WireSpawnedView has the shape of the installer's spawn hook and fits
 * out the game page once it has been injected. The match controller is used at both ends, to enter
 * a match and to end it.
 */
#include "game/shell/app/GameWiring.h"

#include "game/match/SkillzGameController.h"
#include "game/play/InGame_PoolTemplates.h"
#include "game/play/InGame_Ui.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/ItemViews.h"
#include "game/play/result/InGame_PopupResultPanel.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "game/services/navigation/NavigationNames.h"
#include "game/shell/app/SceneContext.h"
#include "game/shell/pages/GamePageController.h"
#include "game/shell/pages/GameSceneController.h"
#include "game/shell/pages/InGame_PoolManagerPool.h"
#include "platform/core/MainLoop.h"

namespace Tarnok {

void SkillzMatchFlow::ToGame() {
    // Forget drops the task, so the caller goes on at once and does not see the outcome.
    SkillzGameController::Instance().ToGame("").Forget();
}

void GameWiring::RegisterTemplates() {
    GamePageController::RegisterTemplate();
    InGame_PoolTemplates::Register();
    ItemViews::Register();
}

void GameWiring::BuildGameScene(platform::Scene& scene, platform::DiContainer& projectContainer) {
    SceneContext::AddSceneRoot<GameSceneController>(scene, projectContainer,
                                                    Helper::ToString(Helper::Scene::Game));
}

void GameWiring::WireSpawnedView(platform::Node& view, platform::DiContainer& container) {
    auto* page = view.GetComponent<GamePageController>();
    if (!page) return;
    if (auto pool = InGame_PoolManagerPool::TryCreate()) page->SetPool(std::move(pool));
    // The local pointer ends with this statement and the page receives a raw one, so the helper
    // must be kept alive elsewhere for as long as the page uses it.
    if (auto helper = container.TryResolve<Helper::MMVibrationHelper>())
        page->SetVibrationHelper(helper.get());
    // Each spawned page gets an item controller of its own.
    page->InGameUi->SetItemController(std::make_shared<InGame_ItemInfo>());
    // The handler captures nothing, so it does not depend on the page or container still existing.
    page->SetEndMatchHandler([](int32_t score, int32_t playTime) {
        SkillzGameController::Instance().EndMatch(score, playTime).Forget();
    });
    InGame_PopupResultPanel::Install(*page->InGameUi, platform::MainLoop::Current());
}

}  // namespace Tarnok
