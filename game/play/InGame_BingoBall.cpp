#include "game/play/InGame_BingoBall.h"

#include <string>

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_BingoBallTimeBar.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_ViewKit.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

const std::array<platform::Color, 5> InGame_BingoBall::colorNumber{
    platform::Color::FromRgb(0x1565C0), platform::Color::FromRgb(0xC62828),
    platform::Color::FromRgb(0x37474F), platform::Color::FromRgb(0x2E7D32),
    platform::Color::FromRgb(0xEF6C00)};

void InGame_BingoBall::SetBall(InGame_BingoBallInfo* feed, int32_t number, bool useTimer) {
    _feed = feed;
    _number = number;
    _aniCount = 0;
    _bonusPaid = false;
    _grownIn = false;
    SetWindMark(false);
    bingoLetter = TQ_DataManager::GetBingoLetterFromNumber(number);
    const auto letter = static_cast<size_t>(bingoLetter);
    const std::string name = Game_Enum::ToName(bingoLetter);
    if (_parts.timeBar != nullptr) {
        if (useTimer && feed != nullptr) {
            _parts.timeBar->Init(*feed, number);
            _parts.timeBar->SetActiveLockObj(feed->ShouldShowLock(number));
        } else {
            _parts.timeBar->GetNode().SetActive(false);
        }
    }
    if (_parts.background != nullptr) _parts.background->sprite = "Ui/BingoBalls/" + name + "Ball";
    if (_parts.letterText != nullptr) _parts.letterText->text = name;
    if (_parts.numberText != nullptr) {
        _parts.numberText->text = std::to_string(number + 1);
        _parts.numberText->color = colorNumber[letter];
    }
    GetNode().Transform().localEulerAngles = {0, 0, 0};
}

void InGame_BingoBall::NextAni() {
    platform::Node& node = GetNode();
    const int32_t step = _aniCount++;
    using namespace InGame_ViewKit;
    switch (step) {
        case 0:
            ScaleTo(node, {GROWN_SCALE, GROWN_SCALE, 1}, Game_Constant::BINGO_BALL_SHOW_ANI_TIME)
                ->SetEase(platform::Ease::OutBack)
                ->OnComplete([this] { OnGrownIn(); });
            break;
        case 1:
            ScaleTo(node, {1, 1, 1}, STEP_TIME);
            MoveXTo(node, FIRST_STEP_X, STEP_TIME);
            SetWindMark(false);
            break;
        case 2:
        case 3:
        case 4:
            MoveXTo(node, STEP_X * static_cast<float>(step) + STEP_X_OFFSET, STEP_TIME);
            break;
        case LEAVE_STEP:
            ScaleTo(node, {0, 0, 1}, STEP_TIME)->OnComplete([this] { OnLeft(); });
            break;
        default:
            break;
    }
}

void InGame_BingoBall::OnGrownIn() {
    _grownIn = true;
    GetNode().Transform().localEulerAngles = {0, 0, 0};
    if (_feed != nullptr) _feed->OnBallGrownIn(*this);
}

void InGame_BingoBall::OnLeft() {
    if (_feed != nullptr) _feed->RemoveBingoBallList(*this);
    Despawn();
}

void InGame_BingoBall::SetWindMark(bool shown) {
    if (_parts.windMark != nullptr) _parts.windMark->SetActive(shown);
}

bool InGame_BingoBall::IsWindMarkShown() const {
    return _parts.windMark != nullptr && _parts.windMark->activeSelf();
}

void InGame_BingoBall::SpawnSpeedTextInfo(int32_t speedBonusType) {
    if (_feed != nullptr && _parts.speedTextAnchor != nullptr)
        _feed->SpawnSpeedText(*_parts.speedTextAnchor, speedBonusType);
}

void InGame_BingoBall::ForgetFeed() {
    InGame_ViewKit::KillTweens(GetNode());
    _feed = nullptr;
}

void InGame_BingoBall::Despawn() {
    InGame_ViewKit::KillTweens(GetNode());
    if (_feed != nullptr && _feed->GetPool() != nullptr) {
        _feed->GetPool()->Despawn(GetNode());
    } else {
        GetNode().Destroy();
    }
}
