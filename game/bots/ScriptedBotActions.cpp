/*
 * Turns a bot's taps into scripted touches, giving each the lowest pointer id whose last touch
 * ended before this one begins.
 */
#include "game/bots/ScriptedBotActions.h"

#include <algorithm>

namespace bots {

void ScriptedBotActions::Tap(Vector2 point, int holdFrames) {
    holdFrames = std::max(0, holdFrames);
    const long downFrame = _time.frameCount + 1;
    const int pointer = FreePointer(downFrame);
    _releasedAt[static_cast<size_t>(pointer)] = downFrame + holdFrames;
    _input.Tap(point, pointer, holdFrames);
    ++_taps;
}

int ScriptedBotActions::FreePointer(long downFrame) {
    // Two zero-hold taps in frame 10 both go down in 11; 11 < 11 fails, so the second gets another
    // id.
    for (size_t id = 0; id < _releasedAt.size(); ++id)
        if (_releasedAt[id] < downFrame) return static_cast<int>(id);
    _releasedAt.push_back(-1);
    return static_cast<int>(_releasedAt.size() - 1);
}

}  // namespace bots
