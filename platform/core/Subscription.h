#pragma once
// A move-only handle that undoes a registration when disposed or destroyed.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : _dispose(std::exchange(o._dispose, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Dispose();
            _dispose = std::exchange(o._dispose, nullptr);
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto d = std::exchange(_dispose, nullptr)) d();
    }
    bool IsActive() const { return static_cast<bool>(_dispose); }
    // Forgets the registration without undoing it.
    void Release() { _dispose = nullptr; }

private:
    std::function<void()> _dispose;
};

// Collects subscriptions that end together (a view's lifetime, a test fixture).
class CompositeSubscription {
public:
    void Add(Subscription s) { _items.push_back(std::move(s)); }
    void Dispose() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& s : items) s.Dispose();
    }
    size_t Count() const { return _items.size(); }
    ~CompositeSubscription() { Dispose(); }

private:
    std::vector<Subscription> _items;
};

}  // namespace platform
