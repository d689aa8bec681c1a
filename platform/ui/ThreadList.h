#pragma once
// A per-thread list of live components. Threads tear their thread_locals down in an order we do not
// control, and nodes held by other per-thread registries (scenes, pools) may be destroyed after
// such a list: once the list itself is gone, adding and removing do nothing.
#include <algorithm>
#include <vector>

namespace platform {

template <typename T>
struct ThreadList {
    std::vector<T*> items;
    bool alive = true;

    ~ThreadList() {
        alive = false;
        items.clear();
    }
    void Add(T* item) {
        if (alive) items.push_back(item);
    }
    void Remove(T* item) {
        if (alive) std::erase(items, item);
    }
    bool Contains(T* item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
};

}  // namespace platform
