#pragma once
// A pool of reusable objects: Get pops a released element (or makes one), Release pushes it back.
// The pool owns every element it made; callers hold plain pointers between Get and Release.
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/core/PlatformLog.h"

namespace VorbelGames::Utility {

template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : _onGet(std::move(onGet)), _onRelease(std::move(onRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Elements ever made, elements resting in the pool, elements out.
    int CountAll() const { return static_cast<int>(_all.size()); }
    int CountInActive() const { return static_cast<int>(_stack.size()); }
    int CountActive() const { return CountAll() - CountInActive(); }

    T* Get() {
        T* element;
        if (_stack.empty()) {
            _all.push_back(std::make_unique<T>());
            element = _all.back().get();
        } else {
            element = _stack.back();
            _stack.pop_back();
        }
        _resting[element] = false;
        if (_onGet) _onGet(*element);
        return element;
    }

    // A second release of an element is reported and ignored wherever it rests in the pool, so an
    // element is never handed out twice. Releasing what this pool did not make is a programming error.
    void Release(T* element) {
        if (!element) return;
        auto it = _resting.find(element);
        if (it == _resting.end())
            throw std::invalid_argument("ObjectPool::Release: the element does not belong to this pool");
        if (it->second) {
            platform::PlatformLog::Error(
                "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (_onRelease) _onRelease(*element);
        it->second = true;
        _stack.push_back(element);
    }

private:
    Action _onGet, _onRelease;
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _stack;
    std::unordered_map<T*, bool> _resting;
};

}  // namespace VorbelGames::Utility
