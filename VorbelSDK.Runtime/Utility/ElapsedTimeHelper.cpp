/*
 * Accumulates the deltas its caller feeds in; a repeat restarts from 0, so time beyond the
 * duration is dropped.
 */
#include "VorbelSDK.Runtime/Utility/ElapsedTimeHelper.h"

namespace VorbelGames::Utility {

bool ElapsedTimeHelper::Update(float delta) {
    if (_duration <= 0) return false;
    _elapsedTime += delta;
    if (_elapsedTime < _duration) return false;
    onTimeOver.OnNext({});
    if (_isRepeat) _elapsedTime = 0;
    return true;
}

}  // namespace VorbelGames::Utility
