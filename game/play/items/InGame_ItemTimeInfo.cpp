/*
 * Turns a selection timer owned elsewhere into the fill of a bar, redrawing from a fixed-step
 * subscription that lasts from OnEnable to OnDisable.
 */
#include "game/play/items/InGame_ItemTimeInfo.h"

#include "platform/core/MainLoop.h"
#include "platform/ui/Image.h"

void InGame_ItemTimeInfo::Bind(const InGame_SelectTimer* timer) {
    _timer = timer;
    ShowBar();
}

const InGame_SelectTimer& InGame_ItemTimeInfo::Timer() const {
    static const InGame_SelectTimer none;
    return _timer != nullptr ? *_timer : none;
}

float InGame_ItemTimeInfo::GetBarFill() const {
    return _bar != nullptr ? _bar->fillAmount : 0.0f;
}

void InGame_ItemTimeInfo::ShowBar() {
    if (_bar == nullptr || _timer == nullptr) return;
    // The cast keeps the fraction: 5 of 20 gives 0.25. A maximum of zero shows an empty bar
    // instead of dividing by zero.
    _bar->fillAmount = _timer->maxFlowSelectTime > 0
                           ? _timer->flowSelectTime / static_cast<float>(_timer->maxFlowSelectTime)
                           : 0.0f;
}

void InGame_ItemTimeInfo::OnEnable() {
    if (platform::MainLoop* loop = platform::MainLoop::TryCurrent())
        _fixedUpdate = loop->OnFixedUpdate([this] { ShowBar(); });
}

void InGame_ItemTimeInfo::OnDisable() {
    _fixedUpdate.Dispose();
}
