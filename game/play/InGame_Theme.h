#pragma once
// The animated background behind the cards: one of three themes, chosen at set-up from the
// seeded streams, with its detail variant and its loop; and the screen shake of a wrong mark or a
// wrong bingo call.
#include <array>
#include <cstdint>

#include "game/rules/Game_Enum.h"
#include "platform/ui/Node.h"

class InGame_ThemeItem;
class InGame_Ui;

class InGame_Theme final : public platform::Component {
public:
    static constexpr float SHAKE_TIME = 0.3f;
    static constexpr float SHAKE_STRENGTH = 18.0f;

    struct Parts {
        std::array<InGame_ThemeItem*, 3> themeItems{};  // in eThemeType order
        platform::Node* shakeTarget = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    Game_Enum::eThemeType themeType = Game_Enum::eThemeType::Aladdin;

    void Init(InGame_Ui& inGameUi);
    void SetTheme(int32_t index);
    void SetStartThemeDetailAni();
    void PlayShakeAni();

    InGame_ThemeItem* GetShownItem() const;
    int32_t GetShakeCount() const { return _shakes; }

private:
    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    int32_t _shakes = 0;
};
