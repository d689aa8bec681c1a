#pragma once
// The motions navigation plays, over the tween platform: fades of canvas groups, scale and position
// tweens of views, the network icon's endless spin and punch. Every tween takes what it drives as
// its target, so destroying the node (or the group) ends it.
#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation::NavigationTweens {

// The group's alpha to `to` over `duration` seconds of game time. Cancelling the token kills the
// tween and the wait ends as cancelled.
platform::Task<void> Fade(platform::CanvasGroup& group, float to, float duration,
                          platform::CancellationToken token);
// Pauses the tweens running on the group where they are.
void PauseFades(platform::CanvasGroup& group);
// Kills the tweens running on the group (their waits end).
void KillFades(platform::CanvasGroup& group);

// A punch of the node's scale (quadratic ease-out); in from-mode it plays the path backwards,
// starting at its end state and returning to the current scale.
platform::Task<void> PunchScale(platform::Node& node, platform::Vector3 punch, float duration, int vibrato,
                                float elasticity, bool fromMode, platform::CancellationToken token);
// The node's y scale to `to`, quadratic ease-out.
platform::Task<void> ScaleY(platform::Node& node, float to, float duration,
                            platform::CancellationToken token);
// The node's anchored position to `to` along `ease`.
platform::Task<void> MoveAnchored(platform::Node& node, platform::Vector2 to, float duration,
                                  const platform::EaseSettings& ease, platform::CancellationToken token);

// The network icon: +360° about z per second, relative and repeating, on real time.
void SpinForever(platform::Node& icon);
// A punch of the scale repeating forever on real time.
void PunchScaleForever(platform::Node& icon, platform::Vector3 punch, float duration, int vibrato,
                       float elasticity);
// Kills every tween whose target is the node.
void KillAll(platform::Node& node);

}  // namespace VorbelGames::Navigation::NavigationTweens
