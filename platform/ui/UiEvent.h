#pragma once
// A UI event (onClick, onValueChanged): listeners run in the order they were added; listeners added
// or removed while the event runs take effect from the next invocation.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() : _state(std::make_shared<State>()) {}
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(Listener fn) {
        const ListenerId id = _state->nextId++;
        _state->listeners.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_state->listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _state->listeners.clear(); }
    // A listener removed when the subscription ends (it may outlive the event).
    Subscription Subscribe(Listener fn) {
        const ListenerId id = AddListener(std::move(fn));
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) std::erase_if(s->listeners, [id](const Entry& e) { return e.id == id; });
        });
    }
    void Invoke(Args... args) {
        auto snapshot = _state->listeners;
        for (auto& e : snapshot) (*e.fn)(args...);
    }
    size_t ListenerCount() const { return _state->listeners.size(); }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    struct State {
        std::vector<Entry> listeners;
        ListenerId nextId = 1;
    };
    std::shared_ptr<State> _state;
};

}  // namespace platform
