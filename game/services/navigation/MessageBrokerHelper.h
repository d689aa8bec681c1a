#pragma once
// Publish and receive typed messages on the process-wide message broker.
#include "platform/core/MessageBroker.h"

namespace Helper {

class MessageBrokerHelper {
public:
    template <typename T>
    static void Publish(const T& message) {
        platform::MessageBroker::Default().Publish(message);
    }
    template <typename T>
    static platform::Observable<T> Receive() {
        return platform::MessageBroker::Default().Receive<T>();
    }
};

}  // namespace Helper
