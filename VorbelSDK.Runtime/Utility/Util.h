#pragma once
// Random operations on the platform's shared generator, game time-scale control and small text
// checks. An integer range excludes its maximum; a float range includes it.
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VorbelSDK.Runtime/Utility/DateTime.h"
#include "platform/core/Random.h"

namespace VorbelGames::Utility {

class Util {
public:
    static constexpr double PAUSE_TIME_SCALE = 0.00001;

    static int RandomRange(int min, int max) { return platform::Random::Range(min, max); }
    static float RandomRange(float min, float max) { return platform::Random::Range(min, max); }
    // k drawn from [floor(min / unit), floor(max / unit)), result k × unit.
    static float RandomRange(float min, float max, float unit);
    static int RandomRange(int min, int max, int unit);
    // An integer of [0, unit) is even.
    static bool RandomBool(int unit);
    // An integer of [0, 100) is below `percent`.
    static bool RandomPercentage(float percent);
    // An integer of [0, unit) is below `value`.
    static bool RandomBoolValue(int value, int unit);
    // The first index whose running total of weights exceeds r × their sum, r in [0, 1]; else 0.
    static int RandomPercentageList(std::span<const float> weights);
    static int RandomPercentageList(std::span<const int> weights);
    static int RandomPerTenThousandSignList(std::span<const float> weights);
    static int RandomPerTenThousandSignList(std::span<const int> weights);

    template <typename T>
    static const T& Choice(std::span<const T> items) {
        if (items.empty()) throw std::invalid_argument("Choice: no items");
        return items[static_cast<size_t>(RandomRange(0, static_cast<int>(items.size())))];
    }
    template <typename T>
    static const T& Choice(const std::vector<T>& items) {
        return Choice(std::span<const T>(items));
    }
    template <typename T, size_t N>
    static const T& Choice(const std::array<T, N>& items) {
        return Choice(std::span<const T>(items));
    }
    template <typename T, size_t N>
    static const T& Choice(const T (&items)[N]) {
        return Choice(std::span<const T>(items));
    }
    // r = RandomRange(0, sum of rates); the first i whose running total exceeds r gives
    // (values[i], i); otherwise (values[0], 0).
    template <typename T>
    static std::pair<T, int> Choice(std::span<const int> rates, std::span<const T> values) {
        if (values.empty() || rates.size() > values.size())
            throw std::invalid_argument("Choice: rates and values differ");
        int r = RandomRange(0, Sum(rates));
        int total = 0;
        for (size_t i = 0; i < rates.size(); ++i) {
            total += rates[i];
            if (total > r) return {values[i], static_cast<int>(i)};
        }
        return {values[0], 0};
    }
    template <typename T>
    static std::pair<T, int> Choice(const std::vector<int>& rates, const std::vector<T>& values) {
        return Choice(std::span<const int>(rates), std::span<const T>(values));
    }

    static float Sum(std::span<const float> values);
    static int Sum(std::span<const int> values);
    static int FloatToInt(float value);
    static std::string PercentValueToString(float value);

    // Holds everything on game time (0.00001, not 0) / lets it run again.
    static void PauseTime();
    static void ResumeTime();

    // "yyyy-MM-ddTHH:mm:ss.fffZ" exactly, to local time; anything else gives the earliest date.
    static DateTime UniversalToLocalDateTime(std::string_view text);
    static std::string CombineTextWithColorCode(std::string_view colorCode, std::string_view text);
    // False when some character is a lone Korean consonant or vowel (U+3130..U+318F).
    static bool CheckHangul(std::string_view text);
    // A blank or one of \ | ~ ` ! # $ % & * + / ( ) = ? » « @ £ § € { } . - ; ' < > _ ,
    static bool ExistSpecialChar(std::string_view text);
    // Whether, at some position of the shorter version, the market's number is below the app's.
    // Positions are compared each on its own: "1.9" against "2.0" is true.
    static bool CheckVersion(std::string_view appVersion, std::string_view marketVersion);
};

}  // namespace VorbelGames::Utility
