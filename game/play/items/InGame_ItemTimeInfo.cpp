#include "game/play/items/InGame_ItemTimeInfo.h"

#include "game/rules/Game_Constant.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void InGame_ItemTimeInfo::PlayTimer(std::function<void()> didEnd) {
    _didEnd = std::move(didEnd);
    maxFlowSelectTime = Game_Constant::MAX_ITEM_SELECT_TIME;
    flowSelectTime = static_cast<float>(maxFlowSelectTime);
    isFlowSelectTime = true;
    ShowBar();
}

void InGame_ItemTimeInfo::FixedStep(float deltaTime) {
    if (!isFlowSelectTime) return;
    flowSelectTime -= deltaTime;
    if (flowSelectTime <= 0) {
        flowSelectTime = 0;
        ShowBar();
        // The action may close the phase and with it this view: run a copy.
        if (auto didEnd = _didEnd) didEnd();
        return;
    }
    ShowBar();
}

float InGame_ItemTimeInfo::GetBarFill() const {
    return _bar != nullptr ? _bar->fillAmount : 0.0f;
}

void InGame_ItemTimeInfo::ShowBar() {
    if (_bar == nullptr) return;
    _bar->fillAmount = maxFlowSelectTime > 0 ? flowSelectTime / static_cast<float>(maxFlowSelectTime) : 0.0f;
}

void InGame_ItemTimeInfo::OnEnable() {
    if (platform::MainLoop* loop = platform::MainLoop::TryCurrent())
        _fixedUpdate = loop->OnFixedUpdate([this] { FixedStep(platform::Time::deltaTime()); });
}

void InGame_ItemTimeInfo::OnDisable() {
    _fixedUpdate.Dispose();
}
