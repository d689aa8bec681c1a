#pragma once
// A process-wide (per-thread) typed message broker: publish a value of any type, receive a stream
// of one type.
#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Subject.h"

namespace platform {

class MessageBroker {
public:
    static MessageBroker& Default();

    template <typename T>
    void Publish(const T& message) {
        auto it = _subjects.find(std::type_index(typeid(T)));
        if (it == _subjects.end()) return;
        auto subject = std::any_cast<std::shared_ptr<Subject<T>>>(it->second);  // keep it alive meanwhile
        subject->OnNext(message);
    }

    template <typename T>
    Observable<T> Receive() {
        auto& slot = _subjects[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<Subject<T>>();
        return std::any_cast<std::shared_ptr<Subject<T>>>(slot)->AsObservable();
    }

    void Clear() { _subjects.clear(); }

private:
    std::unordered_map<std::type_index, std::any> _subjects;
};

}  // namespace platform
