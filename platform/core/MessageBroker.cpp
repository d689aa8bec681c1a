/*
 * Gives each thread its own default broker, built on first use, and registers an entry at the
 * Services stage that clears it.
 */
#include "platform/core/MessageBroker.h"

#include "platform/core/ThreadServices.h"

namespace platform {

MessageBroker& MessageBroker::Default() {
    thread_local MessageBroker broker;
    return broker;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.MessageBroker",
                                              [] { MessageBroker::Default().Clear(); }};
}  // namespace

}  // namespace platform
