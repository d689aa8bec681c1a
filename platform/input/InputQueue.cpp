/*
 * Hands over the queued events by move; the clear guarantees an empty queue.
 */
#include "platform/input/InputQueue.h"

#include <utility>

namespace platform {

std::vector<InputEvent> InputQueue::Drain() {
    std::vector<InputEvent> out = std::move(_events);
    _events.clear();
    return out;
}

}  // namespace platform
