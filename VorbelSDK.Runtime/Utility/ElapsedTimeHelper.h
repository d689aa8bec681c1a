#pragma once
// Counts time fed to it and signals when a duration has passed, once or again and again.
#include "platform/core/Subject.h"

namespace VorbelGames::Utility {

class ElapsedTimeHelper {
public:
    explicit ElapsedTimeHelper(float duration = 0, bool repeat = false) { Setup(duration, repeat); }

    // Fires on every update that reaches the duration.
    platform::Subject<platform::Unit> onTimeOver;

    // Adds `delta`; true (and onTimeOver) when the duration is reached, restarting from 0 when
    // repeating. A helper without a duration (reset, never set up) never fires.
    bool Update(float delta);
    void ForceEnd() { _elapsedTime = _duration; }
    void SetShortDelay() { _elapsedTime = _duration - 0.2f; }
    void Reset() { _duration = _elapsedTime = 0; }
    void Setup(float duration, bool repeat) {
        _duration = duration;
        _elapsedTime = 0;
        _isRepeat = repeat;
    }

    float Duration() const { return _duration; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsRepeat() const { return _isRepeat; }

private:
    float _duration = 0, _elapsedTime = 0;
    bool _isRepeat = false;
};

}  // namespace VorbelGames::Utility
