#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionBase.h"

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames {
namespace {

// The connector's fetch has ended, or there is no connector to wait for.
bool PromotionFetchEnded() {
    ServerConnector* connector = ServerConnector::Instance();
    if (!connector) return true;
    const CampaignConnectFlowState s = connector->FlowState();
    return s == CampaignConnectFlowState::FailGetPromotionData ||
           s == CampaignConnectFlowState::SuccessGetPromotionData;
}

}  // namespace

void CrossPromotionBase::OnEnable() {
    if (isAutoConnect) Show().Forget();
}

void CrossPromotionBase::StopRoutines() {
    _routines.Cancel();
    _routines = platform::CancellationTokenSource();
}

platform::Task<void> CrossPromotionBase::Show() {
    auto self = shared_from_this();
    const platform::CancellationToken token = RoutineToken();
    if (_promotionState != PromotionState::ResponsePromotionData) {
        // Polled rather than awaited on the connector, so that the view's own token ends the wait.
        co_await platform::WaitUntil(PromotionFetchEnded, token);
        if (IsDestroyed() || token.IsCancellationRequested()) co_return;
        _promotionState = PromotionState::RequestPromotionApps;
        if (GetAppList()) _promotionState = PromotionState::ResponsePromotionData;
    }
    // Without a list there is nothing to show: the view stays as it woke, hidden.
    if (_promotionState != PromotionState::ResponsePromotionData || token.IsCancellationRequested())
        co_return;
    platform::Task<void> show = ShowAppList();
    co_await show;
}

}  // namespace VorbelGames
