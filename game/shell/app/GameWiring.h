#pragma once
// The game behind the shell: the match flow the title's start button enters, the game scene and
// page, and what a spawned game page needs before it is pushed (its pools, the vibration helper,
// the end of the match, the result panel).
#include "game/shell/core/ShellServices.h"
#include "platform/core/DiContainer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Node.h"

namespace Tarnok {

// SkillzGameController.ToGame, started without waiting.
class SkillzMatchFlow final : public IMatchFlow {
public:
    void ToGame() override;
};

class GameWiring {
public:
    // The game page's template and the in-game pool templates.
    static void RegisterTemplates();
    // The game scene's contents: its controller under a scene container of `projectContainer`'s.
    static void BuildGameScene(platform::Scene& scene, platform::DiContainer& projectContainer);
    // Wires a view the navigator has just spawned when it is the game page; other views are left.
    static void WireSpawnedView(platform::Node& view, platform::DiContainer& container);
};

}  // namespace Tarnok
