#pragma once
// An ordered list of callbacks that tolerates changes while it runs: callbacks added during a run
// first run on the next run, removed ones are skipped at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"

namespace platform {

class CallbackList {
public:
    CallbackList() : _state(std::make_shared<State>()) {}

    Subscription Add(std::function<void()> fn) {
        uint64_t id = _state->nextId++;
        _state->pending.push_back({id, std::move(fn), true});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    void Run() {
        State& s = *_state;
        // The entries stay put while any run is under way (additions wait in `pending`, removals
        // only clear `alive`), so each callback is called where it lies, without a copy; a run
        // nested in a callback runs what is merged already.
        if (s.running == 0 && (s.dead != 0 || !s.pending.empty())) s.Merge();
        ++s.running;
        struct Done {
            State& s;
            ~Done() { --s.running; }
        } done{s};
        const size_t n = s.entries.size();
        for (size_t i = 0; i < n; ++i)
            if (s.entries[i].alive) s.entries[i].fn();
    }

    // Nothing added, alive or not: a run would do nothing.
    bool Empty() const { return _state->entries.empty() && _state->pending.empty(); }

    size_t Count() const {
        size_t c = 0;
        for (auto& e : _state->entries) c += e.alive;
        for (auto& e : _state->pending) c += e.alive;
        return c;
    }

private:
    struct Entry {
        uint64_t id;
        std::function<void()> fn;
        bool alive;
    };
    struct State {
        std::vector<Entry> entries, pending;
        uint64_t nextId = 1;
        size_t dead = 0;
        int running = 0;
        void Remove(uint64_t id) {
            for (auto* list : {&entries, &pending})
                for (auto& e : *list)
                    if (e.id == id && e.alive) {
                        e.alive = false;
                        ++dead;
                        return;
                    }
        }
        void Merge() {
            if (dead > 0) {
                std::erase_if(entries, [](const Entry& e) { return !e.alive; });
                std::erase_if(pending, [](const Entry& e) { return !e.alive; });
                dead = 0;
            }
            for (auto& e : pending) entries.push_back(std::move(e));
            pending.clear();
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace platform
