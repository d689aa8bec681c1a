#pragma once
// An extension point for page transitions; it has no behaviour of its own and no user yet.
#include "platform/core/Awaitables.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/Parameters.h"

namespace VorbelGames::Navigation {

class PageTransition : public platform::Component {
public:
    virtual void Show(ParametersPtr /*parameters*/) {}
    virtual platform::Task<void> PopAsync() { co_await platform::NextFrame(); }
};

}  // namespace VorbelGames::Navigation
