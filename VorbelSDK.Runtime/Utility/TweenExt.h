#pragma once
// Drives every authored animation of one object at once. The caller passes the object's
// animation components (there is no node tree to search yet); those whose tween no longer exists
// (never built, or killed) are left alone.
#include <initializer_list>
#include <span>
#include <string>

#include "platform/tween/TweenAnimation.h"

namespace VorbelGames {

class TweenExt {
public:
    using Animations = std::span<platform::TweenAnimation* const>;

    static void DOPlayAll(Animations animations);
    // Rewinds each, including its start delay.
    static void DORewindAll(Animations animations);
    static void DOSmoothRewindAll(Animations animations);
    static void DOPlayForwardsAll(Animations animations);
    static void DOPlayBackwardsAll(Animations animations);
    // Restarts each; returns the first restarted tween when `firstReturn`, else the last (or null).
    static platform::TweenPtr DORestartAll(Animations animations, bool includeDelay = true,
                                           bool firstReturn = false);
    // Restarts, with the delay, only the animations whose id is `id`.
    static void DORestartAllByIdEx(Animations animations, const std::string& id);

    static void DOPlayAll(std::initializer_list<platform::TweenAnimation*> a) { DOPlayAll(Span(a)); }
    static void DORewindAll(std::initializer_list<platform::TweenAnimation*> a) { DORewindAll(Span(a)); }

private:
    static Animations Span(std::initializer_list<platform::TweenAnimation*> a) {
        return {a.begin(), a.size()};
    }
};

}  // namespace VorbelGames
