#pragma once
// Everything of the tween platform: value tweens, punches, shakes, sequences and their manager.
//   auto t = Tween::To(getter, setter, endValue, 0.2f)->SetEase(Ease::OutBack)->SetTarget(token);
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
