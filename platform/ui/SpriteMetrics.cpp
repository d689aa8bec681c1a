/*
 * Holds one metrics lookup per thread and passes queries to it; an empty path or an unset lookup
 * gives no metrics.
 */
#include "platform/ui/SpriteMetrics.h"

#include <utility>

#include "platform/core/ThreadServices.h"

namespace platform {

namespace {
thread_local SpriteMetricsProvider::Lookup t_lookup;
}

SpriteMetricsProvider::Lookup SpriteMetricsProvider::Set(Lookup lookup) {
    // Handing back the old lookup lets a caller reinstall it after a temporary replacement.
    return std::exchange(t_lookup, std::move(lookup));
}

std::optional<SpriteMetrics> SpriteMetricsProvider::Find(const std::string& path) {
    if (!t_lookup || path.empty()) return std::nullopt;
    return t_lookup(path);
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services,
                                              "platform.SpriteMetricsProvider", [] { t_lookup = nullptr; }};
}  // namespace

}  // namespace platform
