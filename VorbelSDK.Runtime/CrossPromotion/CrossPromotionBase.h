#pragma once
// The base of the campaign views: when enabled (and isAutoConnect), it waits for the connector's
// campaign fetch to end, takes its list (GetAppList) and shows it (ShowAppList). A view whose list
// could not be had stays hidden. Everything it started ends when it is disabled or destroyed.
#include <cstdint>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"

namespace VorbelGames {

enum class PromotionState : int32_t {
    None = 0,
    RequestPromotionApps = 1,
    ResponsePromotionData = 2,
};

class CrossPromotionBase : public platform::Component {
public:
    // The platform log line of a view without apps to show.
    static constexpr const char* NO_APP_DATA = "크로스 프로모션 앱 데이터가 없음.";

    bool isAutoConnect = true;

    PromotionState State() const { return _promotionState; }
    platform::Task<void> Show();

protected:
    // Takes the view's list from the connector; false when there is none.
    virtual bool GetAppList() = 0;
    virtual platform::Task<void> ShowAppList() = 0;

    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    void OnDestroy() override { StopRoutines(); }
    // Ends every wait the view started; later ones run on a fresh token.
    void StopRoutines();
    platform::CancellationToken RoutineToken() const { return _routines.Token(); }

    PromotionState _promotionState = PromotionState::None;

private:
    platform::CancellationTokenSource _routines;
};

}  // namespace VorbelGames
