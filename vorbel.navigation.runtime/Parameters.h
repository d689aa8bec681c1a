#pragma once
// A bag of named arguments handed to a view with its request. Values are of any type; reading one
// back needs the type it was stored with. Keys keep their insertion order.
#include <fmt/format.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace VorbelGames::Navigation {

// A stored value read back as another type.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message) : std::runtime_error(message) {}
};

class Parameters {
public:
    using Entry = std::pair<std::string, std::any>;

    // Adds a value; a key that is already there is a failure (ArgumentException).
    template <typename T>
    void Add(const std::string& key, T value) {
        if (Find(key)) ThrowDuplicate(key);
        _entries.emplace_back(key, Box(std::move(value)));
    }
    // Adds or replaces a value.
    template <typename T>
    void Set(const std::string& key, T value) {
        if (std::any* slot = FindMutable(key))
            *slot = Box(std::move(value));
        else
            _entries.emplace_back(key, Box(std::move(value)));
    }
    // Adds every entry of `other` in its order; a key already here fails as Add does (entries
    // before it stay added).
    void AddRange(const Parameters& other);

    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    bool Remove(const std::string& key);
    void Clear() { _entries.clear(); }
    size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    const std::any* Find(const std::string& key) const;

    // The stored value; when the key is absent the type's default, with a warning when asked.
    template <typename T>
    T GetValue(const std::string& key, bool logWarning = true) const {
        const std::any* value = Find(key);
        if (!value) {
            if (logWarning) WarnMissing(key);
            return T{};
        }
        return Cast<T>(key, *value);
    }
    // The stored value, or `defaultValue` when the key is absent (with a warning when asked).
    template <typename T>
    T GetValueOrDefault(const std::string& key, T defaultValue, bool logWarning = true) const {
        const std::any* value = Find(key);
        if (!value) {
            if (logWarning) WarnMissingWithDefault(key, ValueText(defaultValue));
            return defaultValue;
        }
        return Cast<T>(key, *value);
    }

private:
    friend class ParametersPool;

    // Texts are kept as std::string, so a literal reads back as a string.
    template <typename T>
    static std::any Box(T value) {
        if constexpr (std::is_convertible_v<T, const char*> && !std::is_same_v<T, std::nullptr_t>) {
            return std::any(std::string(value));
        } else {
            return std::any(std::move(value));
        }
    }
    template <typename T>
    static T Cast(const std::string& key, const std::any& value) {
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        ThrowCast(key, value.type(), typeid(T));
    }
    template <typename T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", value);
        } else {
            return typeid(T).name();
        }
    }

    std::any* FindMutable(const std::string& key);
    [[noreturn]] static void ThrowDuplicate(const std::string& key);
    [[noreturn]] static void ThrowCast(const std::string& key, const std::type_info& stored,
                                       const std::type_info& wanted);
    static void WarnMissing(const std::string& key);
    static void WarnMissingWithDefault(const std::string& key, const std::string& defaultText);

    std::vector<Entry> _entries;
    bool _inPool = false;  // on the pool's free stack
};

using ParametersPtr = std::shared_ptr<Parameters>;

}  // namespace VorbelGames::Navigation
