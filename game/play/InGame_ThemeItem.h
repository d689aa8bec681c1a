#pragma once
// One background theme: its three detail variants and its small looping scene (Aladdin's carpet
// crossing the sky, Red Riding Hood followed by the wolf, Alice walking to and fro). Every delay
// and tween runs on game time; a loop ends once the game is over.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/rules/Game_Enum.h"
#include "platform/ui/Node.h"

class InGame_Ui;

class InGame_ThemeItem final : public platform::Component {
public:
    enum class eThemeDetailAni : int32_t {
        show_from_left_aladin = 0,
        hide_to_right_aladin = 1,
        show_from_right_aladin = 2,
        hide_to_left_aladin = 3,
    };
    static std::string_view ToName(eThemeDetailAni ani);

    static constexpr float TURN_TIME = 0.3f;
    static constexpr float ALADDIN_CROSS_TIME = 2.5f;
    static constexpr float ALADDIN_OFFSET_X = 800.0f;
    static constexpr float WONDERLAND_WALK_X = 100.0f;
    static constexpr float WONDERLAND_WALK_TIME = 10.0f;

    struct Parts {
        std::array<platform::Node*, 3> themeDetail{};
        platform::Node* aladdinParent = nullptr;  // turned about the vertical axis for the way back
        platform::Node* aladdinFigure = nullptr;
        platform::Node* redhoodTransform = nullptr;
        platform::Node* wolfTransform = nullptr;
        platform::Node* aliceTransform = nullptr;
        std::array<platform::Node*, 3> backs{};
        std::array<platform::Node*, 3> bushes{};
    };
    void SetParts(Game_Enum::eThemeType type, const Parts& parts);

    Game_Enum::eThemeType GetThemeType() const { return _type; }
    void Show(InGame_Ui& inGameUi, bool shown);
    void SetThemeDetail(int32_t detail);
    int32_t GetThemeDetail() const { return _detail; }
    void StartLoop();

    // A value from min to just under max in steps of 0.1 s, from the THEME_BG_ANI stream.
    static float GetRandomValueForeAni(float min, float max);

    // Loop tweens started so far (for tests).
    int32_t GetLoopTweenCount() const { return _loopTweens; }

private:
    bool IsGameOver() const;
    bool MayStartAladdinTween() const;
    void AladdinStep(int32_t ani);
    void RedhoodStep();
    void WonderlandStep();
    void WonderlandBack();
    void FaceTo(platform::Node& node, float degrees, float delay);

    Game_Enum::eThemeType _type = Game_Enum::eThemeType::Aladdin;
    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    int32_t _detail = 0;
    int32_t _loopTweens = 0;
};
