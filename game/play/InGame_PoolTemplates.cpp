#include "game/play/InGame_PoolTemplates.h"

#include <string>

#include "game/play/InGame_BingoBall.h"
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoBallTimeBar.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_GeneratedNumber.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_ViewKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;
using platform::Node;
using platform::NodePtr;

namespace {

const Color INK = Color::FromRgb(0x2B1B3D);

NodePtr Root(const std::string& name, float width, float height) {
    NodePtr node = Node::Create(name);
    node->Transform().sizeDelta = {width, height};
    return node;
}

NodePtr BuildBall() {
    NodePtr node = Root("BingoBall", 100, 100);
    platform::Image& timer =
        AddImage(*node, "TimeBar", "Ui/Common/circle", 50, 50, 118, 118, Color::FromRgb(0x76FF03, 0.9f));
    timer.type = platform::Image::Type::Filled;
    timer.fillMethod = platform::Image::FillMethod::Radial360;
    timer.fillOrigin = static_cast<int>(platform::Image::Origin360::Top);
    platform::Image& lock = AddImage(timer.GetNode(), "Lock", "Ui/Game/lock_icon", 100, 18, 40, 40);
    auto* bar = timer.GetNode().AddComponent<InGame_BingoBallTimeBar>();
    bar->SetParts(&timer, &lock.GetNode());
    InGame_BingoBall::Parts parts;
    parts.timeBar = bar;
    parts.background = &AddImage(*node, "Bg", "Ui/BingoBalls/BBall", 50, 50, 100, 100);
    // Both stay inside the ball's white label (radius 28 around (50, 49)); two-digit numbers shrink to fit.
    parts.letterText = &AddText(*node, "Letter", "B", 50, 33, 36, 22, 17, INK);
    parts.numberText = &AddText(*node, "Number", "1", 50, 59, 42, 30, 30, INK);
    parts.numberText->resizeTextForBestFit = true;
    parts.numberText->resizeTextMinSize = 14;
    parts.numberText->resizeTextMaxSize = 30;
    parts.windMark = &AddImage(*node, "Wind", "Ui/Game/wind_mark", 50, 50, 132, 132).GetNode();
    parts.windMark->SetActive(false);
    // On the ball it rates, inside the feed: above it the word would cover the clock. Left of the
    // ball's centre, so that the widest word on the grown newest ball, at the feed's right end,
    // ends inside the screen, and on the oldest ball, at the left end, still starts inside it.
    parts.speedTextAnchor = &Place(Child(*node, "SpeedAnchor"), 15, 60, 0, 0);
    node->AddComponent<InGame_BingoBall>()->SetParts(parts);
    return node;
}

NodePtr BuildGeneratedNumber() {
    const float w = InGame_GeneratedNumberInfo::ENTRY_WIDTH - 4,
                h = InGame_GeneratedNumberInfo::ENTRY_HEIGHT - 4;
    NodePtr node = Root("GeneratedNumber", w, h);
    InGame_GeneratedNumber::Parts parts;
    parts.newestMark = &AddImage(*node, "Newest", "Ui/Common/glow", w / 2, h / 2, w * 1.6f, h * 1.9f,
                                 Color::FromRgb(0xFFEB3B))
                            .GetNode();
    parts.background =
        &AddImage(*node, "Bg", "Ui/GeneratedNumbers/top_num_bg_B", w / 2, h / 2, w, h, Color{1, 1, 1, 0.35f});
    parts.calledMark =
        &AddImage(*node, "Called", "Ui/GeneratedNumbers/top_num_bg_B", w / 2, h / 2, w, h).GetNode();
    parts.numberText = &AddText(*node, "Number", "1", w / 2, h / 2, w, h, 24);
    node->AddComponent<InGame_GeneratedNumber>()->SetParts(parts);
    return node;
}

NodePtr BuildAddScore() {
    NodePtr node = Root(InGame_EffectPopups::ADD_SCORE, 320, 90);
    node->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    // Over a card cell the digits need a dark back to be read on any cell colour.
    platform::Image& back =
        AddImage(*node, "Back", "Ui/Common/panel_dark", 160, 45, 230, 86, Color{0, 0, 0, 0.7f});
    back.raycastTarget = false;
    back.GetNode().SetActive(false);
    AddText(*node, "Text", "+0", 160, 45, 320, 90, 58, Color::FromRgb(0xFFE082));
    // A wrong mark: the face and, beside it, the points it cost.
    platform::Image& oops = AddImage(*node, "Oops", "Ui/Game/oops", 90, 45, 110, 110);
    platform::Text& cost =
        AddText(oops.GetNode(), "Caption", "", 185, 55, 150, 80, 56, Color::FromRgb(0xFF8A80));
    cost.horizontalOverflow = platform::HorizontalWrapMode::Overflow;
    return node;
}

NodePtr BuildAddBingo() {
    NodePtr node = Root(InGame_EffectPopups::ADD_BINGO, 520, 300);
    node->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    AddImage(*node, "Word", "Ui/Game/text_bingo", 260, 90, 440, 160);
    AddImage(*node, "Tens", "Ui/Game/bingo_num_1", 215, 230, 90, 120);
    AddImage(*node, "Ones", "Ui/Game/bingo_num_1", 305, 230, 90, 120);
    AddImage(*node, "NoBingo", "Ui/Game/text_no_bingo", 260, 150, 460, 200);
    return node;
}

NodePtr BuildSpeedText() {
    NodePtr node = Root(InGame_EffectPopups::SPEED_TEXT, 230, 80);
    node->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    auto* image = node->AddComponent<platform::Image>();
    image->sprite = "Ui/Game/text_01_good";
    image->raycastTarget = false;
    return node;
}

NodePtr BuildAddTime() {
    NodePtr node = Root(InGame_EffectPopups::ADD_TIME, 180, 80);
    node->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    AddText(*node, "Text", "+5", 90, 40, 180, 80, 52, Color::FromRgb(0x80D8FF));
    return node;
}

}  // namespace

void InGame_PoolTemplates::Register() {
    const std::string ui(InGame_TemplatePool::TEMPLATE_PREFIX);
    // The pop-ups are the pool table's "Block" entries; the game's own pool finds every entry under
    // its one prefix.
    const std::string block = "Pool/Block/";
    platform::TemplateCatalog::Register(ui + InGame_BingoBallInfo::BALL_POOL_NAME, BuildBall);
    platform::TemplateCatalog::Register(ui + InGame_GeneratedNumberInfo::ENTRY_POOL_NAME,
                                        BuildGeneratedNumber);
    const std::pair<const char*, platform::TemplateFactory> popups[] = {
        {InGame_EffectPopups::ADD_SCORE, BuildAddScore},
        {InGame_EffectPopups::ADD_BINGO, BuildAddBingo},
        {InGame_EffectPopups::SPEED_TEXT, BuildSpeedText},
        {InGame_EffectPopups::ADD_TIME, BuildAddTime}};
    for (const auto& [name, factory] : popups) {
        platform::TemplateCatalog::Register(ui + name, factory);
        platform::TemplateCatalog::Register(block + name, factory);
    }
}
