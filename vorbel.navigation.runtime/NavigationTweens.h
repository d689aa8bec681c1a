#pragma once
// The motions navigation plays (fades of canvas groups, scale and position tweens of views, the
// network icon's endless spin and punch), in one place over the tween platform.
#include <functional>

#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation::NavigationTweens {

// An easing curve: elapsed fraction in, progress out.
using EaseFunction = std::function<float(float)>;
inline float OutQuad(float t) { return t * (2 - t); }
inline float Linear(float t) { return t; }

// Scale punch: towards scale + punch and back, `vibrato` swings, negative swings scaled by
// `elasticity`. In from-mode it starts at the punched end and returns to the current scale.
platform::Task<void> PunchScale(platform::Node& node, platform::Vector3 punch, float duration, int vibrato,
                                float elasticity, bool fromMode, platform::CancellationToken token);
// The y scale to `to`, quadratic ease-out.
platform::Task<void> ScaleY(platform::Node& node, float to, float duration, platform::CancellationToken token);
// The anchored position to `to` along `ease`.
platform::Task<void> MoveAnchored(platform::Node& node, platform::Vector2 to, float duration, EaseFunction ease,
                                  platform::CancellationToken token);

// Moves the group's alpha to `to` over `duration` seconds of game time. Cancelling the token stops
// the fade and the wait ends as cancelled; so does destroying the group's node.
platform::Task<void> Fade(platform::CanvasGroup& group, float to, float duration, platform::CancellationToken token);
// Stops the fades running on the group where they are.
void PauseFades(platform::CanvasGroup& group);

// The network icon: +360° about z per second, relative and repeating, on real time.
void SpinForever(platform::Node& icon);
// A punch of the icon's scale repeating forever on real time.
void PunchScaleForever(platform::Node& icon, platform::Vector3 punch, float duration, int vibrato, float elasticity);
// Ends every motion running on the node's transform.
void KillAll(platform::Node& node);

}  // namespace VorbelGames::Navigation::NavigationTweens
