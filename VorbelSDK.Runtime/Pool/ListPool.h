#pragma once
// Pooled temporary lists, one pool per element type and thread: released lists come back empty.
// SmartListPool wraps a pooled list and releases it when it goes out of scope.
#include <initializer_list>
#include <utility>
#include <vector>

#include "VorbelSDK.Runtime/Pool/ObjectPool.h"

namespace VorbelGames::Utility {

template <typename T>
class SmartListPool;

template <typename T>
class ListPool {
public:
    static std::vector<T>* Get() { return Pool().Get(); }
    static void Release(std::vector<T>* list) { Pool().Release(list); }
    static SmartListPool<T> GetSmart();
    static ObjectPool<std::vector<T>>& Pool() {
        // Not a thread service: spare empty lists, cleared on their way back.
        thread_local ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

template <typename T>
class SmartListPool {
public:
    SmartListPool() : _list(ListPool<T>::Get()) {}
    ~SmartListPool() { Dispose(); }
    SmartListPool(const SmartListPool&) = delete;
    SmartListPool& operator=(const SmartListPool&) = delete;
    SmartListPool(SmartListPool&& o) noexcept : _list(std::exchange(o._list, nullptr)) {}
    SmartListPool& operator=(SmartListPool&& o) noexcept {
        if (this != &o) {
            Dispose();
            _list = std::exchange(o._list, nullptr);
        }
        return *this;
    }

    int Count() const { return static_cast<int>(List().size()); }
    void Add(const T& item) { List().push_back(item); }
    void AddRange(std::initializer_list<T> items) { List().insert(List().end(), items.begin(), items.end()); }
    template <typename Range>
    void AddRange(const Range& items) {
        List().insert(List().end(), std::begin(items), std::end(items));
    }
    std::vector<T>& GetList() { return List(); }
    operator std::vector<T>&() { return List(); }  // NOLINT: the list itself, as the pooled wrapper promises
    std::vector<T> ToArray() const { return List(); }

    // Gives the list back to the pool; the wrapper is empty afterwards.
    void Dispose() {
        if (_list) ListPool<T>::Release(std::exchange(_list, nullptr));
    }
    bool IsDisposed() const { return _list == nullptr; }

private:
    std::vector<T>& List() const {
        if (!_list) throw std::logic_error("SmartListPool used after Dispose");
        return *_list;
    }
    std::vector<T>* _list;
};

template <typename T>
SmartListPool<T> ListPool<T>::GetSmart() {
    return SmartListPool<T>();
}

}  // namespace VorbelGames::Utility
