#pragma once
// The result panel as a node tree: a dimmed screen with the panel, the total and its count-up,
// the six score lines, the three best-record panels, the submit button with its countdown bar and
// the hidden developer panel. It owns the panel's logic (InGame_PopupResult) and draws it; the
// submit button's tap is bound once, here.
#include <array>
#include <memory>

#include "game/play/InGame_ResultView.h"
#include "game/play/result/InGame_PopupResult.h"
#include "game/play/result/InGame_UiResultHost.h"
#include "platform/ui/Node.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class MainLoop;
class Text;
}  // namespace platform
class InGame_Ui;
class Result_BestRecordPanel;

class InGame_PopupResultPanel final : public platform::Component,
                                      public InGame_ResultView,
                                      public InGame_PopupResultView {
public:
    // How the score lines come in: one after the other, the best-record row last.
    static constexpr float LINE_FIRST_DELAY = 0.35f;
    static constexpr float LINE_STAGGER = 0.1f;
    static constexpr float LINE_TIME = 0.25f;

    // Builds the panel filling `parent` (the game view) and returns it, hidden.
    static InGame_PopupResultPanel& Build(platform::Node& parent, platform::MainLoop& loop);

    // Builds the panel in the game view's result layer and makes it the controller's result view.
    static InGame_PopupResultPanel& Install(InGame_Ui& inGameUi, platform::MainLoop& loop);

    InGame_PopupResult& Logic() { return *_logic; }

    // ---- InGame_ResultView ----
    // Links the controller and the match data, stops the countdown, hides the panel. When the
    // controller's match observer is also an InGame_ResultObserver, it hears the result's events.
    void Init(InGame_Ui& inGameUi) override;
    void SetResult(bool isClear) override { _logic->SetResult(isClear); }

    // ---- InGame_PopupResultView ----
    void SetPanelActive(bool active) override;
    void ReplayShowAni() override;
    void SetCheatActive(bool active) override;
    void ReplayScoreListAni() override;
    void SetLineText(InGame_ResultLine line, const std::string& text) override;
    void SetSubmitTimeBar(float fill) override;
    void SetReceiptText(const std::string& text) override;
    void RewindSubmitButtonAni() override;
    void PlaySubmitButtonAni() override;
    Result_BestRecordView* BestRecordView(Game_Enum::eBestRecordType recordType) override;

    // ---- The parts ----
    platform::Node* content = nullptr;
    platform::CanvasGroup* contentGroup = nullptr;
    platform::Node* panel = nullptr;
    std::array<platform::Text*, static_cast<size_t>(InGame_ResultLine::Count)> texts{};
    std::array<platform::Node*, 7> scoreListAni{};  // the six lines, then the best-record row
    std::array<Result_BestRecordPanel*, InGame_PopupResult::BEST_RECORD_COUNT> bestRecords{};
    platform::Node* submitButtonAni = nullptr;
    platform::Button* btnSubmitScore = nullptr;
    platform::Image* submitTimeBar = nullptr;
    platform::Node* cheatObj = nullptr;
    platform::Text* receiptText = nullptr;

private:
    void BuildTree();
    void BuildTotal(platform::Node& parent);
    void BuildLines(platform::Node& parent);
    void BuildSubmit(platform::Node& parent);

    std::unique_ptr<InGame_UiResultHost> _host;
    std::unique_ptr<InGame_PopupResult> _logic;
};
