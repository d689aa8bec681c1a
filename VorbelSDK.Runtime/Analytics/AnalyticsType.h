#pragma once
// The analytics services the SDK knows of.
#include <cstdint>
#include <string>

namespace VorbelGames::Analytics {

enum class AnalyticsType : int32_t { Facebook = 0, GameAnalytics = 1, Adjust = 2, Firebase = 3 };

// "Facebook", "GameAnalytics", ...; the number for values outside the list.
std::string ToString(AnalyticsType type);

}  // namespace VorbelGames::Analytics
