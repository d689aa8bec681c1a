/*
 * Builds the node tree of one best-record panel and switches its parts as Result_BestRecord
 * directs. Build creates the component on the panel's own node and fills in its node pointers; the
 * setters use them unchecked, so a panel has to come from Build. The backgrounds, titles and badge
 * exist from the start and are only shown or hidden.
 */
#include "game/play/result/Result_BestRecordPanel.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "game/play/result/InGame_ResultViewParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace InGame_ResultViewParts;
using platform::Color;

namespace {
constexpr float WIDTH = 290;
constexpr float HEIGHT = 250;
// The order must follow eBestRecordType (daily 0, weekly 1, all-time 2), since ShowTitle compares
// a title's index with the type's value. Each text also completes a "Title_" node name and a
// "Result_" localization term, so a change here affects both.
const char* const TITLES[] = {"DailyBest", "WeeklyBest", "BestScore"};  // node names and terms
}  // namespace

Result_BestRecordPanel& Result_BestRecordPanel::Build(platform::Node& parent, const std::string& name,
                                                      float x, float y) {
    platform::Node& node = AddNode(parent, name, x, y, WIDTH, HEIGHT);
    auto* view = node.AddComponent<Result_BestRecordPanel>();
    view->bgNormalObj = &AddPanel(node, "BgNormal", "Ui/Common/panel", 0, 0, WIDTH, HEIGHT).GetNode();
    view->bgBestObj =
        &AddPanel(node, "BgBest", "Ui/Common/rounded", 0, 0, WIDTH, HEIGHT, Color::FromRgb(0xFFC83D))
             .GetNode();
    AddPanel(*view->bgBestObj, "Shine", "Ui/Common/glow", 0, 10, WIDTH + 60, HEIGHT,
             Color::FromRgb(0xFFF3C4));
    // Starts in the normal look, as SetBestBackground(false) would leave it.
    view->bgBestObj->SetActive(false);
    AddPanel(node, "TitleBand", "Ui/Common/rounded", 0, 78, WIDTH - 36, 58, Color::FromRgb(0x5B3BA8));
    // All titles share one place; until ShowTitle picks one they are all active.
    for (size_t i = 0; i < view->titleObjs.size(); ++i) {
        platform::Text& title = AddText(node, std::string("Title_") + TITLES[i],
                                        Helper::LocalizeHelper::FromUI(std::string("Result_") + TITLES[i]), 0,
                                        78, WIDTH - 40, 56, 30, Color::white());
        view->titleObjs[i] = &title.GetNode();
    }
    view->textScore = &AddText(node, "TextScore", "0", 0, -22, WIDTH - 30, 90, 62, Color::FromRgb(0x3A2470));
    // Best fit lets a long score shrink from size 62 down to 30 at the least.
    view->textScore->resizeTextForBestFit = true;
    view->textScore->resizeTextMinSize = 30;
    view->textScore->resizeTextMaxSize = 62;

    // The badge overhangs the panel's top right corner: its centre is at (290 / 2 - 40, 250 / 2 -
    // 6) = (105, 119), so before the tilt it reaches x 175 and y 150, past the panel's edges at
    // 145 and 125.
    platform::Node& badge = AddNode(node, "NewAni", WIDTH / 2 - 40, HEIGHT / 2 - 6, 140, 62);
    AddPanel(badge, "Bg", "Ui/Common/rounded", 0, 0, 140, 62, Color::FromRgb(0xE8413A));
    AddText(badge, "Text", Helper::LocalizeHelper::FromUI("Result_New"), 0, 0, 136, 58, 36, Color::white());
    badge.Transform().localEulerAngles.z = -12;
    badge.SetActive(false);
    view->newAni = &badge;
    return *view;
}

void Result_BestRecordPanel::SetNewAniActive(bool active) {
    newAni->SetActive(active);
}

void Result_BestRecordPanel::PlayNewAni() {
    // Ends a scale or punch still running on the badge; two tweens writing the same scale would
    // fight.
    platform::Tween::KillTarget(TokenOf(*newAni));
    // The punch waits for completion because it takes the current scale as its base, which is then
    // exactly 1.
    ScaleFromTo(*newAni, {2.2f, 2.2f, 1}, {1, 1, 1}, 0.3f, platform::Ease::OutBack)
        ->OnComplete([node = newAni] { PunchScale(*node, 0.18f, 0.5f); });
}

void Result_BestRecordPanel::SetBestBackground(bool best) {
    bgNormalObj->SetActive(!best);
    bgBestObj->SetActive(best);
}

void Result_BestRecordPanel::ShowTitle(Game_Enum::eBestRecordType recordType) {
    for (size_t i = 0; i < titleObjs.size(); ++i)
        titleObjs[i]->SetActive(i == static_cast<size_t>(recordType));
}

void Result_BestRecordPanel::SetScoreText(const std::string& text) {
    textScore->text = text;
}
