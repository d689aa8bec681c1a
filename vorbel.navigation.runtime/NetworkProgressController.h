#pragma once
// The network-wait indicator: a dimming, input-blocking background shown at once and a spinning
// icon shown at once or after 2 s of real time. Driven by the application only.
#include <optional>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

class NetworkProgressController : public platform::Component {
public:
    static constexpr double LAZY_DELAY = 2.0;

    NetworkProgressController(platform::Node* backgroundObject_, platform::Node* iconObject_,
                              bool enablePunchScale_);

    void Play(bool lazy);
    void Stop();

    platform::Node* BackgroundObject() const;
    platform::Node* IconObject() const;
    bool enablePunchScale;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task<void> StartAsync(bool lazy, platform::CancellationToken token);
    void KillIconTweens();

    platform::WeakNode _backgroundObject;
    platform::WeakNode _iconObject;
    std::optional<platform::CancellationTokenSource> _cts;
};

}  // namespace VorbelGames::Navigation
