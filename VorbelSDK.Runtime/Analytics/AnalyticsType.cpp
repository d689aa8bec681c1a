/*
 * Maps each analytics service to its enumerator's spelling, which the manager puts in its warning
 * and exception text; an unlisted value such as 7 yields "7".
 */
#include "VorbelSDK.Runtime/Analytics/AnalyticsType.h"

namespace VorbelGames::Analytics {

std::string ToString(AnalyticsType type) {
    switch (type) {
        case AnalyticsType::Facebook:
            return "Facebook";
        case AnalyticsType::GameAnalytics:
            return "GameAnalytics";
        case AnalyticsType::Adjust:
            return "Adjust";
        case AnalyticsType::Firebase:
            return "Firebase";
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace VorbelGames::Analytics
