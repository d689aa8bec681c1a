#pragma once
// A marker on a child subtree of a view: with ignoreManaged set, sub-view discovery skips the
// whole subtree (its sub-views belong to someone else).
#include "platform/ui/Node.h"

namespace VorbelGames::Navigation {

class ViewControllerElement : public platform::Component {
public:
    explicit ViewControllerElement(bool ignoreManaged_ = true) : ignoreManaged(ignoreManaged_) {}
    bool ignoreManaged;
};

}  // namespace VorbelGames::Navigation
