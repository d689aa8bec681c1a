#pragma once
// The process-wide pool of argument bags (one per thread, like every process-wide service). A bag
// comes back cleared; steady navigation allocates no new ones.
#include <cstddef>

#include "vorbel.navigation.runtime/Parameters.h"

namespace VorbelGames::Navigation {

class ParametersPool {
public:
    // A cleared bag: a released one, or a new one (counted in CountAll).
    static ParametersPtr Get();
    // Clears the bag and keeps it for a later Get. Nothing for none; a bag that is already back in
    // the pool is reported to the platform's error log and left alone.
    static void Release(const ParametersPtr& parameters);

    static size_t CountAll();
    static size_t CountInactive();
    // Bags made outside the pool and released into it are not counted as created.
    static size_t CountActive() { return CountAll() > CountInactive() ? CountAll() - CountInactive() : 0; }
};

}  // namespace VorbelGames::Navigation
