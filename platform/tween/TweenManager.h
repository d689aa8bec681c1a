#pragma once
// Runs the tweens of one main loop in its Tween phase: one manager per loop, made on first use and
// gone with its loop (its tweens then end without further callbacks). Tweens made before the
// phase runs advance by the whole frame; tweens made during it (from a tween's callback) start on
// the next frame.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class TweenManager {
public:
    // The manager of this thread's current loop; throws std::logic_error when no loop runs.
    static TweenManager& Current();
    static TweenManager& For(MainLoop& loop);

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(TweenPtr tween);
    // One frame: every playing root tween advances by the frame's game or real time.
    void Update();

    // Root tweens still alive (not killed, not inside a sequence).
    size_t ActiveCount() const;
    std::vector<TweenPtr> ById(std::string_view id) const;
    std::vector<TweenPtr> ByTarget(const std::weak_ptr<void>& target) const;
    std::vector<TweenPtr> All() const;

private:
    struct LoopLink;
    explicit TweenManager(MainLoop& loop);
    void Sweep();

    MainLoop& _loop;
    std::vector<TweenPtr> _tweens;
    std::weak_ptr<LoopLink> _link;
    uint64_t _sweptDepartures = 0;
    Subscription _phase;
};

}  // namespace platform
