#pragma once
// The title page: start (into the tournament platform through the match flow), settings (the pause
// popup's title form), the company button (the cross-promotion popup; shown only once the game
// server's check has passed), the banner and the video of the maker's other
// games (once the campaigns are in)
// and the back key (the exit confirmation). Each push writes the match
// defaults and checks the server again.
#include <memory>

#include "VorbelSDK.Runtime/CrossPromotion/MainCrossPromotion.h"
#include "VorbelSDK.Runtime/CrossPromotion/VideoCrossPromotion.h"
#include "game/shell/core/IInjectable.h"
#include "game/shell/core/ShellServices.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "vorbel.navigation.runtime/PageController.h"

class TitlePageController : public VorbelGames::Navigation::PageController, public Tarnok::IInjectable {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/TitlePage";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Button* startButton = nullptr;
    platform::Button* settingsButton = nullptr;
    platform::Button* vorbelButton = nullptr;
    VorbelGames::MainCrossPromotion* crossPromotion = nullptr;
    VorbelGames::VideoCrossPromotion* videoCrossPromotion = nullptr;
    platform::Node* cheatObj = nullptr;
    platform::Text* textCheatPlayCountForReview = nullptr;

    void Inject(platform::DiContainer& container) override;

    void StartButton_Click();
    void SettingsButton_Click();
    void VorbelButton_Click();
    // The test flow: the tournament chooser, then the match flow when one was chosen.
    platform::Task<void> ShowTestWorkflowAsync();

    bool IsServerCheckRunning() const { return _serverCheckRunning; }

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnPop() override;
    void OnBackKey() override;

private:
    platform::Task<void> ServerCheckAsync(platform::CancellationToken token);

    std::shared_ptr<Tarnok::IMatchFlow> _matchFlow;
    bool _serverCheckRunning = false;
};
