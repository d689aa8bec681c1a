#pragma once
// A per-thread list of live components, one per component type; each component enters and leaves
// it itself. Threads tear their thread_locals down in an order we do not control, and nodes held by
// other per-thread registries may be destroyed after the list: once it has gone, adding and
// removing do nothing. Whether it has gone is kept in a trivially destructible thread_local, which
// stays readable until the thread ends (the list's own members do not).
#include <algorithm>
#include <vector>

namespace platform {

template <typename T>
class ThreadList {
public:
    static void Add(T* item) {
        if (!Gone()) Storage().items.push_back(item);
    }
    static void Remove(T* item) {
        if (!Gone()) std::erase(Storage().items, item);
    }
    static bool Contains(T* item) {
        const std::vector<T*>& items = Items();
        return std::find(items.begin(), items.end(), item) != items.end();
    }
    static const std::vector<T*>& Items() {
        static const std::vector<T*> none;
        return Gone() ? none : Storage().items;
    }

private:
    struct List {
        std::vector<T*> items;
        ~List() { Gone() = true; }
    };
    static bool& Gone() {
        // Not a thread service: the list's end-of-thread flag.
        thread_local bool gone = false;
        return gone;
    }
    static List& Storage() {
        // Not a thread service: live components enter and leave it themselves.
        thread_local List list;
        return list;
    }
};

}  // namespace platform
