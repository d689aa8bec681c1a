/*
 * Joins a tween's timing to the plugin that computes and writes its value. Register builds the
 * tween and gives it to the current loop's manager; OnStartup lets the plugin read its start, and
 * both render paths end in Show, which makes one eased Apply.
 */
#include "platform/tween/Tweener.h"

#include "platform/tween/TweenManager.h"

namespace platform {

Tweener::Tweener(std::unique_ptr<tween_detail::Plugin> plugin, float duration) : _plugin(std::move(plugin)) {
    // Zero, negative and NaN durations all become 0.
    _duration = duration > 0 ? Seconds(duration) : 0;
    const auto& defaults = Defaults();
    _ease.ease = defaults.ease;
    _autoKill = defaults.autoKill;
    _isPlaying = defaults.autoPlay;
}

std::shared_ptr<Tweener> Tweener::Register(std::unique_ptr<tween_detail::Plugin> plugin, float duration) {
    auto& manager = TweenManager::Current();  // throws when no loop runs: nothing would ever play it
    std::shared_ptr<Tweener> t(new Tweener(std::move(plugin), duration));
    manager.Add(t);
    return t;
}

// The plugin uses the flag in Startup, so setting it later changes nothing; punches and shakes
// ignore it.
Tweener::Ptr Tweener::SetRelative(bool relative) {
    _plugin->SetRelative(relative);
    return Me();
}

Tweener::Ptr Tweener::From(bool isRelative) {
    if (_started) throw std::logic_error("From: the tween has already started");
    // MakeFrom can read and write the target at once, so a lost one must be caught first.
    if (TargetLost()) {
        LoseTarget();
        return Me();
    }
    _plugin->MakeFrom(isRelative);
    return Me();
}

bool Tweener::OnStartup() {
    _plugin->Startup();
    return true;
}

inline void Tweener::Show(long loop, double to) {
    // Odd Yoyo loops mirror progress before easing: in loop 1, 0.25 is eased as 0.75.
    const bool backwardsLoop = _loopType == LoopType::Yoyo && loop % 2 == 1;
    const double fraction = backwardsLoop ? 1 - to : to;
    _plugin->Apply(Easing::Evaluate(_ease, fraction), loop, _loopType == LoopType::Incremental);
}

void Tweener::Render(long loop, double, double to, bool isFinal, bool, bool) {
    if (!isFinal) return;  // a value tween only shows where a frame ends
    if (TargetLost()) {
        LoseTarget();
        return;
    }
    Show(loop, to);
}

void Tweener::RenderWithinLoop(long loop, double, double to) {
    Show(loop, to);
}

}  // namespace platform
