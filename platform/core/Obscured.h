#pragma once
// Values held scrambled in memory against memory editors; they behave as plain values.
// The per-value key comes from a private generator, never from the game's random streams.
#include <bit>
#include <cstdint>

namespace platform {

namespace obscured_detail {
uint32_t NextKey();
}

template <typename T, typename Bits>
class ObscuredValue {
    static_assert(sizeof(T) == sizeof(Bits));

public:
    ObscuredValue() : ObscuredValue(T{}) {}
    ObscuredValue(T value) : _key(obscured_detail::NextKey()) { Set(value); }  // NOLINT: implicit by design
    ObscuredValue(const ObscuredValue& other) : ObscuredValue(other.Get()) {}
    ObscuredValue& operator=(const ObscuredValue& other) {
        Set(other.Get());
        return *this;
    }
    ObscuredValue& operator=(T value) {
        Set(value);
        return *this;
    }

    operator T() const { return Get(); }  // NOLINT: implicit by design
    T Get() const { return std::bit_cast<T>(static_cast<Bits>(_hidden ^ static_cast<Bits>(_key))); }
    void Set(T value) { _hidden = static_cast<Bits>(std::bit_cast<Bits>(value) ^ static_cast<Bits>(_key)); }

    ObscuredValue& operator+=(T v) { return *this = static_cast<T>(Get() + v); }
    ObscuredValue& operator-=(T v) { return *this = static_cast<T>(Get() - v); }
    ObscuredValue& operator*=(T v) { return *this = static_cast<T>(Get() * v); }
    ObscuredValue& operator++() { return *this = static_cast<T>(Get() + 1); }
    ObscuredValue& operator--() { return *this = static_cast<T>(Get() - 1); }
    T operator++(int) {
        T old = Get();
        Set(static_cast<T>(old + 1));
        return old;
    }
    T operator--(int) {
        T old = Get();
        Set(static_cast<T>(old - 1));
        return old;
    }

    // The raw scrambled bits, for tests that check nothing is held in the clear.
    Bits RawBits() const { return _hidden; }

private:
    Bits _hidden{};
    uint32_t _key;
};

using ObscuredInt = ObscuredValue<int32_t, uint32_t>;
using ObscuredFloat = ObscuredValue<float, uint32_t>;
using ObscuredLong = ObscuredValue<int64_t, uint64_t>;

class ObscuredBool {
public:
    ObscuredBool(bool value = false) : _key(obscured_detail::NextKey() | 2u) { Set(value); }  // NOLINT
    ObscuredBool(const ObscuredBool& o) : ObscuredBool(o.Get()) {}
    ObscuredBool& operator=(const ObscuredBool& o) {
        Set(o.Get());
        return *this;
    }
    ObscuredBool& operator=(bool v) {
        Set(v);
        return *this;
    }
    operator bool() const { return Get(); }  // NOLINT
    bool Get() const { return ((_hidden ^ _key) & 1u) != 0; }
    void Set(bool v) { _hidden = (v ? 1u : 0u) ^ _key; }

private:
    uint32_t _hidden{};
    uint32_t _key;
};

}  // namespace platform
