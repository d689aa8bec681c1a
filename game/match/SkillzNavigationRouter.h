#pragma once
// The match flow's scene changes through the game's routing facade: each scene opens the way the
// route table says (blank without transition; game with a fade and a fresh parameter set; title
// with a fade and no parameters).
#include "game/match/SkillzSceneRouter.h"

class SkillzNavigationRouter final : public SkillzSceneRouter {
public:
    platform::Task<void> ChangeToBlankScene() override;
    platform::Task<void> ChangeToGameScene() override;
    platform::Task<void> ChangeToTitleScene() override;
};
