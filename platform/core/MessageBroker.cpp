#include "platform/core/MessageBroker.h"

namespace platform {

MessageBroker& MessageBroker::Default() {
    thread_local MessageBroker broker;
    return broker;
}

}  // namespace platform
