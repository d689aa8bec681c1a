/*
 * Builds tweens that write a changing number into text. The format overloads wrap their format
 * string into a converter and pass it to the converter overloads, which all end in Count. Count
 * tweens only a float progress from 0 to 1; on each step ValueAt turns it into the number, the
 * converter makes the text and the setter receives it. Because the number itself is never tweened
 * as a float, 64-bit integers and doubles can still finish on their exact end value.
 */
#include "VorbelSDK.Runtime/Utility/TextCountTween.h"

#include <cmath>
#include <stdexcept>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"

namespace VorbelGames {
namespace {

using platform::Tween;

// The value at progress p: whole numbers move towards the end without reaching it early; at
// p = 1 the value is exactly the end.
template <typename T>
T ValueAt(T start, T end, float p) {
    // Returns the end itself, as the arithmetic below could miss it by rounding; progress beyond 1
    // is held here too.
    if (p >= 1) return end;
    if (p <= 0) return start;
    if constexpr (std::is_integral_v<T>) {
        // Subtracts in long double because end - start can overflow the integer type, as from
        // INT_MIN to INT_MAX.
        const long double span = static_cast<long double>(end) - static_cast<long double>(start);
        // Truncates the distance covered, not the result, so both directions lag alike: at 0.55, 0
        // to 10 and 10 to 0 both give 5.
        return static_cast<T>(static_cast<long double>(start) + std::trunc(span * p));
    } else {
        // Weights the two ends instead of scaling their difference, which could overflow for huge
        // doubles of opposite sign.
        return static_cast<T>(static_cast<double>(start) * (1.0 - p) + static_cast<double>(end) * p);
    }
}

template <typename T>
std::shared_ptr<platform::Tweener> Count(TextSetter setText, T start, T end, float duration,
                                         std::function<std::string(T)> convertor,
                                         std::weak_ptr<void> target) {
    // An empty std::function would otherwise throw only once the tween writes, far from the faulty
    // call.
    if (!setText) throw std::invalid_argument("DOText: no text setter");
    if (!convertor) throw std::invalid_argument("DOText: no convertor");
    // Setter and converter move into the lambda because they are needed on steps that run after
    // this call has returned.
    auto tween = Tween::FromTo<float>([setText = std::move(setText), convertor = std::move(convertor), start,
                                       end](float p) { setText(convertor(ValueAt(start, end, p))); },
                                      0.0f, 1.0f, duration);
    tween->SetTarget(std::move(target));
    return tween;
}

template <typename T>
std::function<std::string(T)> WithFormat(std::string format) {
    // The closure owns the format and parses it on each call, so a malformed one throws when text
    // is written, not here.
    return [format = std::move(format)](T v) {
        return Utility::TextFormat::Format(format, {Utility::FormatArg(v)});
    };
}

}  // namespace

std::shared_ptr<platform::Tweener> DOTextInt(TextSetter setText, int startValue, int endValue, float duration,
                                             std::function<std::string(int)> convertor,
                                             std::weak_ptr<void> target) {
    return Count<int>(std::move(setText), startValue, endValue, duration, std::move(convertor),
                      std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextInt(TextSetter setText, int startValue, int endValue, float duration,
                                             std::string format, std::weak_ptr<void> target) {
    // WithFormat returns a std::function, which selects the converter overload rather than this
    // one again.
    return DOTextInt(std::move(setText), startValue, endValue, duration, WithFormat<int>(std::move(format)),
                     std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextLong(TextSetter setText, int64_t startValue, int64_t endValue,
                                              float duration, std::function<std::string(int64_t)> convertor,
                                              std::weak_ptr<void> target) {
    // Where long double is no wider than double, values on the way may be rounded above 2^53, but
    // the end is still exact.
    return Count<int64_t>(std::move(setText), startValue, endValue, duration, std::move(convertor),
                          std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextLong(TextSetter setText, int64_t startValue, int64_t endValue,
                                              float duration, std::string format,
                                              std::weak_ptr<void> target) {
    return DOTextLong(std::move(setText), startValue, endValue, duration,
                      WithFormat<int64_t>(std::move(format)), std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextFloat(TextSetter setText, float startValue, float endValue,
                                               float duration, std::function<std::string(float)> convertor,
                                               std::weak_ptr<void> target) {
    return Count<float>(std::move(setText), startValue, endValue, duration, std::move(convertor),
                        std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextFloat(TextSetter setText, float startValue, float endValue,
                                               float duration, std::string format,
                                               std::weak_ptr<void> target) {
    return DOTextFloat(std::move(setText), startValue, endValue, duration,
                       WithFormat<float>(std::move(format)), std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextDouble(TextSetter setText, double startValue, double endValue,
                                                float duration, std::function<std::string(double)> convertor,
                                                std::weak_ptr<void> target) {
    return Count<double>(std::move(setText), startValue, endValue, duration, std::move(convertor),
                         std::move(target));
}
std::shared_ptr<platform::Tweener> DOTextDouble(TextSetter setText, double startValue, double endValue,
                                                float duration, std::string format,
                                                std::weak_ptr<void> target) {
    return DOTextDouble(std::move(setText), startValue, endValue, duration,
                        WithFormat<double>(std::move(format)), std::move(target));
}

}  // namespace VorbelGames
