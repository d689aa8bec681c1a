/*
 * Copies the builder's fields into a Configuration and fills in parameters when none were set,
 * leaving the builder reusable.
 */
#include "vorbel.navigation.runtime/Configuration.h"

#include "vorbel.navigation.runtime/ParametersPool.h"

namespace VorbelGames::Navigation {

Configuration Configuration::Builder::Build() const {
    return Configuration(_name, _templateName, _layer, _parameters ? _parameters : ParametersPool::Get(),
                         _transitionType, _autoSorting);
}

}  // namespace VorbelGames::Navigation
