/*
 * Hides its button on waking, polls until the campaign fetch has succeeded or failed, then sets
 * visibility and interactivity from a single answer.
 */
#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotionButton.h"

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames {
namespace {

bool FetchEnded() {
    const ServerConnector* c = ServerConnector::Instance();
    // Without a connector the wait ends at once and the button stays hidden.
    if (!c) return true;
    return c->FlowState() == CampaignConnectFlowState::FailGetPromotionData ||
           c->FlowState() == CampaignConnectFlowState::SuccessGetPromotionData;
}

}  // namespace

void ScrollCrossPromotionButton::Awake() {
    if (!_button) return;
    _button->SetInteractable(false);
    _button->GetNode().SetActive(false);
    WaitForPromotion().Forget();
}

platform::Task<void> ScrollCrossPromotionButton::WaitForPromotion() {
    auto self = shared_from_this();
    co_await platform::WaitUntil(FetchEnded, _lifetime.Token());
    // Destruction cancels the wait too, and _button must not be touched after that.
    if (IsDestroyed()) co_return;
    const ServerConnector* c = ServerConnector::Instance();
    const bool canCall = c && c->CanCallScrollPromotion();
    _button->SetInteractable(canCall);
    _button->GetNode().SetActive(canCall);
}

}  // namespace VorbelGames
