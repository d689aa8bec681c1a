#pragma once
// The popups pushed on the running shell's title, and an in-game controller stand-in.
#include <string>
#include <vector>

#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/InGameUiLink.h"
#include "tests/game/shell/app/ShellTestSupport.h"

namespace ShellTest {

class FakeInGameUi final : public InGameUiLink {
public:
    std::vector<std::string> calls;
    FinalScore score;
    void ResumeInGame() override { calls.push_back("ResumeInGame"); }
    void GameOverFromPause() override { calls.push_back("GameOverFromPause"); }
    void SetStateShowNumbers() override { calls.push_back("SetStateShowNumbers"); }
    FinalScore ComputeFinalScore() const override { return score; }
};

class PopupFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartToTitle();
    }
    // Pushes the popup and runs until it is shown; its controller.
    template <typename T>
    T& Open(Helper::Popup popup, VorbelGames::Navigation::ParametersPtr parameters = nullptr) {
        auto task = Helper::NavigationHelper::PushPopupAsync(popup, std::move(parameters));
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(RunUntilTop(Helper::ToString(popup)));
        auto* view = dynamic_cast<T*>(task.GetResult());
        if (!view) throw std::logic_error("the popup is not of the expected type");
        return *view;
    }
    // The parameters of the in-game form: not from the title, with the controller.
    VorbelGames::Navigation::ParametersPtr InGame(InGameUiLink* ui) {
        auto p = Helper::NavigationHelper::SpawnParam();
        p->Set(Helper::ParameterKey::IS_FROM_TITLE, false);
        if (ui) p->Set(Helper::ParameterKey::INGAME_UI, ui);
        return p;
    }
    void TapButton(platform::Button* button) { Tap(*button->GetNodePtr()); }
};

}  // namespace ShellTest
