/*
 * Shows and hides a wait indicator whose icon start may be delayed. Play shows the background
 * immediately and launches StartAsync without waiting for it; Stop, a new Play or destruction
 * cancels that start through the shared token source. Whatever StartAsync sets spinning runs until
 * Stop kills it, so Play needs a later Stop.
 */
#include "vorbel.navigation.runtime/NetworkProgressController.h"

#include "platform/core/Awaitables.h"
#include "vorbel.navigation.runtime/NavigationTweens.h"

namespace VorbelGames::Navigation {

namespace {
// Null for a node that was not given, has been freed or is marked destroyed, so callers need a
// single test.
platform::Node* Live(const platform::WeakNode& weak) {
    auto node = weak.lock();
    return node && !node->IsDestroyed() ? node.get() : nullptr;
}
void SetActive(const platform::WeakNode& weak, bool active) {
    if (auto* node = Live(weak)) node->SetActive(active);
}
}  // namespace

NetworkProgressController::NetworkProgressController(platform::Node* backgroundObject_,
                                                     platform::Node* iconObject_, bool enablePunchScale_)
    : enablePunchScale(enablePunchScale_),
      _backgroundObject(backgroundObject_ ? backgroundObject_->weak_from_this() : platform::WeakNode()),
      _iconObject(iconObject_ ? iconObject_->weak_from_this() : platform::WeakNode()) {}

platform::Node* NetworkProgressController::BackgroundObject() const {
    return Live(_backgroundObject);
}
platform::Node* NetworkProgressController::IconObject() const {
    return Live(_iconObject);
}

void NetworkProgressController::Awake() {
    SetActive(_backgroundObject, false);
    SetActive(_iconObject, false);
}

void NetworkProgressController::OnDestroy() {
    if (_cts) _cts->Cancel();
    _cts.reset();
}

void NetworkProgressController::Play(bool lazy) {
    SetActive(_backgroundObject, true);
    // A start still waiting is cancelled: left running, it would show the icon after a later Stop.
    if (_cts) _cts->Cancel();
    // Each Play gets a fresh source, because a cancelled one cannot be used again.
    _cts.emplace();
    StartAsync(lazy, _cts->Token()).Forget();
}

void NetworkProgressController::Stop() {
    if (_cts) _cts->Cancel();
    _cts.reset();
    SetActive(_iconObject, false);
    SetActive(_backgroundObject, false);
    // The icon's tweens loop forever and hiding the icon is no substitute for ending them.
    KillIconTweens();
}

void NetworkProgressController::KillIconTweens() {
    if (auto* icon = Live(_iconObject)) NavigationTweens::KillAll(*icon);
}

platform::Task<void> NetworkProgressController::StartAsync(bool lazy, platform::CancellationToken token) {
    // Keeps the node, and with it this component, alive across the delay, as members are read
    // afterwards.
    auto keep = GetNodePtr();
    if (lazy) co_await platform::DelayRealtime(LAZY_DELAY, token);
    // Looked up after the delay, since the icon may have been destroyed during those two seconds.
    platform::Node* icon = Live(_iconObject);
    if (!icon) co_return;
    icon->SetActive(true);
    NavigationTweens::SpinForever(*icon);
    if (enablePunchScale) NavigationTweens::PunchScaleForever(*icon, {0.3f, 0.3f, 0.3f}, 1.0f, 2, 1.0f);
}

}  // namespace VorbelGames::Navigation
