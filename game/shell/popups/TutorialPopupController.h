#pragma once
// The tutorial: six pages of pictures, item information and tips, paged with previous and next
// (the last page's next closes it). The first tutorial of the game holds game time while it is
// open and lets the game show its numbers when it closes.
#include <array>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "vorbel.navigation.runtime/PopupController.h"

class InGameUiLink;

class TutorialPopupController : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/TutorialPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Image* imageTitle = nullptr;
    platform::Image* imageTutorial = nullptr;
    std::array<platform::Node*, 2> boostsInfo{};
    platform::Text* textTitle = nullptr;
    platform::Text* textTip = nullptr;
    platform::Text* textPage = nullptr;
    platform::Button* btnPre = nullptr;
    platform::Button* btnNext = nullptr;
    platform::Text* textNext = nullptr;
    int MAX_STEP = 6;
    int step = 0;
    bool isFromTitle = true;

    void SetStep();
    void OnBtnPre();
    void OnBtnNext();

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnPop() override;

private:
    std::shared_ptr<InGameUiLink> _inGameUi;
};
