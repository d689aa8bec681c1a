#pragma once
// The pause popup, which doubles as the settings screen. In its title form it shows the settings,
// the tutorial button and close; in its in-game form also the time left, the current total and
// quit / resume. Game time all but stops while it is open; settings take effect at once and are
// saved when it closes.
#include <memory>
#include <string>

#include "game/shell/core/IInjectable.h"
#include "game/shell/core/ShellServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "vorbel.navigation.runtime/PopupController.h"

namespace Helper {
class MMVibrationHelper;
}
class InGameUiLink;

class PausePopupController : public VorbelGames::Navigation::PopupController, public Tarnok::IInjectable {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/PausePopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    // "0:09.50" below ten seconds, "1:15" from ten seconds on.
    static std::string FormatRemainTime(float seconds);

    // --- parts, found in the template at creation ---
    platform::Slider* sfxSlider = nullptr;
    platform::Slider* musicSlider = nullptr;
    platform::Toggle* vibrateToggle = nullptr;
    platform::Node* forInGameObj = nullptr;
    platform::Button* btnTutorialForInGame = nullptr;
    platform::Button* btnQuit = nullptr;
    platform::Button* btnResume = nullptr;
    platform::Text* textTimeValue = nullptr;
    platform::Text* textScoreValue = nullptr;
    platform::Node* forTitleObj = nullptr;
    platform::Button* btnTutorial = nullptr;
    platform::Button* btnClose = nullptr;
    platform::Text* textVersion = nullptr;
    std::shared_ptr<InGameUiLink> inGameUi;  // the in-game controller; none in the title form
    bool isFromTitle = true;

    void Inject(platform::DiContainer& container) override;

    void SfxSlider_ValueChanged(float value);
    void SfxSlider_OnPointerUp();
    void MusicSlider_ValueChanged(float value);
    void VibrateToggle_ValueChanged(bool value);
    void OnBtnResumeGame();
    void OnBtnQuit();
    void OnBtnTutorial();

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnPop() override;

private:
    void ShowInGameState();

    std::shared_ptr<Helper::MMVibrationHelper> _vibrationHelper;
    Tarnok::BuildVersion _buildVersion;
};
