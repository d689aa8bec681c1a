#pragma once
// Small operations on texts, colours, numbers, dates and references that need no UI node. The
// node operations (active state, canvases, alpha of images, layers, transforms, hit tests, event
// triggers, routine start/stop on a host) come with the node tree.
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "VorbelSDK.Runtime/Utility/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace VorbelGames::Utility {

// Names and descriptions of an enumeration's values, since C++ has no attributes to read them
// from. Specialise for an enumeration:
//   template <> struct EnumText<eItemType> {
//       static std::string_view Name(eItemType v);         // the value's name
//       static std::string_view Description(eItemType v);  // optional; empty when it has none
//   };
template <typename E>
struct EnumText {};

class CommonExtension {
public:
    template <typename... A>
    static void CallSafe(const std::function<void(A...)>& action, A... args) {
        if (action) action(args...);
    }
    static void CallSafe(const std::function<void()>& action) {
        if (action) action();
    }
    // Disposes when present (a pointer, a shared pointer or a disposable held by value).
    template <typename D>
    static void DisposeSafe(D* disposable) {
        if (disposable) disposable->Dispose();
    }
    template <typename D>
    static void DisposeSafe(const std::shared_ptr<D>& disposable) {
        if (disposable) disposable->Dispose();
    }
    template <typename D>
    requires requires(D& d) { d.Dispose(); }
    static void DisposeSafe(D& disposable) { disposable.Dispose(); }

    template <typename C>
    static bool IsEmpty(const C& collection) {
        return std::size(collection) == 0;
    }

    // Below the smallest positive float: in effect exactly zero / exactly equal.
    static bool IsZero(float value);
    static bool IsEqual(float a, float b);

    // "GameExitPopup" -> "game_exit_popup" (ASCII capitals).
    static std::string CamelToSnakeCase(std::string_view text);
    // Title case, en-US style: each word's first letter up, the rest down; all-capital words stay.
    static std::string LowerToUpperCase(std::string_view text);
    static std::string AddCharacter(std::string_view text, char32_t character, int count);

    // "#RRGGBB" of the colour, each channel clamped to [0, 1] × 255, truncated.
    static std::string ToRGBHex(const platform::Color& colour);
    static uint8_t ToByte(float value);
    // "RRGGBB" or "RRGGBBAA" (a leading '#' is allowed); throws std::invalid_argument otherwise.
    static platform::Color HexadecimalToColor(std::string_view code);

    // "{0}/{1}/{2}" with year, month, day.
    static std::string DateTimeToString(const DateTime& date);
    static std::string DateTimeToString(const std::optional<DateTime>& date, std::string_view defaultText);
    // "{0:00}{1}{2:00}" with the hours and minutes of that many minutes.
    static std::string IntToTimeSpan(int minutes, std::string_view separator);
    static std::string FloatToTimeSpan(float minutes, std::string_view separator);

    // The value's description, else its name (see EnumText), else its number.
    template <typename E>
    requires std::is_enum_v<E>
    static std::string GetDescription(E value) {
        if constexpr (requires { EnumText<E>::Description(value); }) {
            std::string_view d = EnumText<E>::Description(value);
            if (!d.empty()) return std::string(d);
        }
        if constexpr (requires { EnumText<E>::Name(value); }) {
            std::string_view n = EnumText<E>::Name(value);
            if (!n.empty()) return std::string(n);
        }
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    // A reference that was never set / that was set but whose object is gone / that is alive.
    template <typename T>
    static bool IsNull(const std::weak_ptr<T>& ref) {
        const std::weak_ptr<T> none;
        return !ref.owner_before(none) && !none.owner_before(ref);
    }
    template <typename T>
    static bool IsFakeNull(const std::weak_ptr<T>& ref) {
        return !IsNull(ref) && ref.expired();
    }
    template <typename T>
    static bool IsAssigned(const std::weak_ptr<T>& ref) {
        return !ref.expired();
    }

    // A uniformly random element, drawn from this class's own generator (not the platform's).
    template <typename T>
    static const T& Choice(std::span<const T> items) {
        if (items.empty()) throw std::invalid_argument("Choice: no items");
        return items[ChoiceGenerator().NextBounded(static_cast<uint32_t>(items.size()))];
    }
    static platform::Pcg32& ChoiceGenerator();

    // Swizzles and one-coordinate changes of vectors.
    static platform::Vector2 Xy(const platform::Vector3& v) { return {v.x, v.y}; }
    static platform::Vector2 Xz(const platform::Vector3& v) { return {v.x, v.z}; }
    static platform::Vector2 Yz(const platform::Vector3& v) { return {v.y, v.z}; }
    static platform::Vector3 WithX(platform::Vector3 v, float x) { return v.x = x, v; }
    static platform::Vector3 WithY(platform::Vector3 v, float y) { return v.y = y, v; }
    static platform::Vector3 WithZ(platform::Vector3 v, float z) { return v.z = z, v; }
    static platform::Vector2 WithX(platform::Vector2 v, float x) { return v.x = x, v; }
    static platform::Vector2 WithY(platform::Vector2 v, float y) { return v.y = y, v; }
};

}  // namespace VorbelGames::Utility
