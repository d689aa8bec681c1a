#pragma once
// A value that tweens drive, with a lifetime token and a count of writes.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/tween/Tween.h"

namespace tween_test {

template <typename T>
struct Box {
    T value{};
    int writes = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0);

    std::function<T()> Getter() {
        return [this] { return value; };
    }
    std::function<void(T)> Setter() {
        return [this](T v) {
            value = v;
            ++writes;
        };
    }
    std::weak_ptr<void> Token() const { return life; }
};

// Records callback names in order.
struct Journal {
    std::vector<std::string> lines;
    platform::TweenCallback Note(std::string what) {
        return [this, what] { lines.push_back(what); };
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& l : lines) n += l == what;
        return n;
    }
};

}  // namespace tween_test
