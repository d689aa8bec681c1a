#pragma once
// What a value tween does with its progress: plain values, punches and shakes of float, Vector2,
// Vector3 and Color values. Internal to Tweener; the factories in Tweener.h build these.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace platform::tween_detail {

// Value arithmetic for every tweenable type.
inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Sub(float a, float b) {
    return a - b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float Mul(float a, double s) {
    return static_cast<float>(a * s);
}
inline Vector2 Mul(Vector2 a, double s) {
    return {Mul(a.x, s), Mul(a.y, s)};
}
inline Vector3 Mul(Vector3 a, double s) {
    return {Mul(a.x, s), Mul(a.y, s), Mul(a.z, s)};
}
inline Color Mul(Color a, double s) {
    return {Mul(a.r, s), Mul(a.g, s), Mul(a.b, s), Mul(a.a, s)};
}

// a·(1−t) + b·t: exactly a at 0 and exactly b at 1, so tweens land on their values.
inline float LerpExact(float a, float b, double t) {
    return static_cast<float>(a * (1 - t) + b * t);
}
inline Vector2 LerpExact(Vector2 a, Vector2 b, double t) {
    return {LerpExact(a.x, b.x, t), LerpExact(a.y, b.y, t)};
}
inline Vector3 LerpExact(Vector3 a, Vector3 b, double t) {
    return {LerpExact(a.x, b.x, t), LerpExact(a.y, b.y, t), LerpExact(a.z, b.z, t)};
}
inline Color LerpExact(Color a, Color b, double t) {
    return {LerpExact(a.r, b.r, t), LerpExact(a.g, b.g, t), LerpExact(a.b, b.b, t), LerpExact(a.a, b.a, t)};
}

class Plugin {
public:
    virtual ~Plugin() = default;
    // Reads what the tween needs from its target when it starts.
    virtual void Startup() = 0;
    // Writes the value for eased progress t of loop `loop`.
    virtual void Apply(double t, long loop, bool incremental) = 0;
    virtual void SetRelative(bool relative) = 0;
    // Swaps the direction: from the end value (or the reversed path) back to the current state.
    virtual void MakeFrom(bool relative) = 0;
};

// How a value tween reads and writes its value: through a getter and a setter...
template <typename T>
struct FunctionAccess {
    std::function<T()> getter;
    std::function<void(T)> setter;
    bool CanGet() const { return static_cast<bool>(getter); }
    bool CanSet() const { return static_cast<bool>(setter); }
    T Get() const { return getter(); }
    void Set(T v) const { setter(v); }
};

// ...or straight in a field of an object held weakly: nothing is read (T{} instead) or written once
// the owner has gone. No call per frame and nothing to allocate.
template <typename T>
struct FieldAccess {
    std::weak_ptr<void> owner;
    T* field = nullptr;
    bool CanGet() const { return field != nullptr; }
    bool CanSet() const { return field != nullptr; }
    T Get() const { return owner.expired() ? T{} : *field; }
    void Set(T v) const {
        if (!owner.expired()) *field = v;
    }
};

template <typename T, typename Access = FunctionAccess<T>>
class ValuePlugin final : public Plugin {
public:
    // With a getter the start is read at startup; without one it is given.
    ValuePlugin(Access access, T start, T end, bool hasStart)
        : _access(std::move(access)), _start(start), _end(end), _endInput(end), _hasStart(hasStart) {
        if (!_access.CanSet()) throw std::invalid_argument("Tween: a value tween needs a setter");
        if (!_hasStart && !_access.CanGet())
            throw std::invalid_argument("Tween: a value tween needs a getter or a start value");
    }
    void Startup() override {
        if (_hasStart) return;
        _start = _access.Get();
        _hasStart = true;
        if (_relative) _end = Add(_start, _endInput);
    }
    void Apply(double t, long loop, bool incremental) override {
        T v = LerpExact(_start, _end, t);
        if (incremental && loop > 0) v = Add(v, Mul(Sub(_end, _start), static_cast<double>(loop)));
        _access.Set(v);
    }
    void SetRelative(bool relative) override { _relative = relative; }
    void MakeFrom(bool relative) override {
        if (!_access.CanGet()) throw std::logic_error("Tween: From needs a tween that reads its value");
        T current = _access.Get();
        _start = relative ? Add(current, _endInput) : _endInput;
        _end = current;
        _hasStart = true;
        _relative = false;
        _access.Set(_start);  // a From tween shows its from-value at once
    }

private:
    Access _access;
    T _start, _end, _endInput;
    bool _hasStart;
    bool _relative = false;
};

// Oscillation with decay: `halfCycles` half swings, negative ones scaled by `elasticity`, returning
// exactly 0 at both ends.
inline double PunchCurve(double t, int halfCycles, double elasticity) {
    if (t <= 0 || t >= 1) return 0;
    double s = std::sin(std::numbers::pi * halfCycles * t);
    if (s < 0) s *= elasticity;
    return (1 - t) * s;
}

inline int OscillationsFor(int vibrato, double duration) {
    return std::max(2, static_cast<int>(std::floor(vibrato * duration)));
}

template <typename T>
class PunchPlugin final : public Plugin {
public:
    PunchPlugin(std::function<T()> getter, std::function<void(T)> setter, T punch, double duration,
                int vibrato, double elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _halfCycles(OscillationsFor(vibrato, duration)),
          _elasticity(std::clamp(elasticity, 0.0, 1.0)) {
        if (!_getter || !_setter) throw std::invalid_argument("Tween: a punch needs a getter and a setter");
    }
    void Startup() override { _start = _getter(); }
    void Apply(double t, long, bool) override {
        const double u = _reversed ? 1 - t : t;
        _setter(Add(_start, Mul(_punch, PunchCurve(u, _halfCycles, _elasticity))));
    }
    void SetRelative(bool) override {}
    void MakeFrom(bool) override { _reversed = true; }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _punch;
    T _start{};
    int _halfCycles;
    double _elasticity;
    bool _reversed = false;
};

template <typename T>
class ShakePlugin final : public Plugin {
public:
    ShakePlugin(std::function<T()> getter, std::function<void(T)> setter, T strength, double duration,
                int vibrato, double randomness, bool fadeOut)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _strength(strength),
          _segments(OscillationsFor(vibrato, duration)),
          _randomness(std::clamp(randomness, 0.0, 180.0)),
          _fadeOut(fadeOut) {
        if (!_getter || !_setter) throw std::invalid_argument("Tween: a shake needs a getter and a setter");
    }
    void Startup() override {
        _start = _getter();
        BuildWaypoints();
    }
    void Apply(double t, long, bool) override {
        const double u = _reversed ? 1 - t : t;
        const double pos = std::clamp(u, 0.0, 1.0) * _segments;
        const int i = std::min(static_cast<int>(pos), _segments - 1);
        const double f = pos - i;
        T offset = Add(Mul(_points[i], 1 - f), Mul(_points[i + 1], f));
        _setter(Add(_start, offset));
    }
    void SetRelative(bool) override {}
    void MakeFrom(bool) override { _reversed = true; }

private:
    void BuildWaypoints() {
        _points.assign(static_cast<size_t>(_segments) + 1, T{});
        auto r = static_cast<float>(_randomness);
        double a = Random::Range(0.0f, 360.0f);
        double b = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < _segments; ++i) {
            const double magnitude = _fadeOut ? 1.0 - static_cast<double>(i) / _segments : 1.0;
            _points[i] = Offset(a, b, magnitude);
            a += 180 + Random::Range(-r, r);
            b += 180 + Random::Range(-r, r);
        }
        // The first and last points stay zero: the shake leaves from and lands on the start.
    }
    T Offset(double aDeg, double bDeg, double m) const {
        const double a = aDeg * std::numbers::pi / 180, b = bDeg * std::numbers::pi / 180;
        if constexpr (std::is_same_v<T, float>) {
            return Mul(_strength, m * std::cos(a));
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return {Mul(_strength.x, m * std::cos(a)), Mul(_strength.y, m * std::sin(a))};
        } else {
            return {Mul(_strength.x, m * std::cos(a)), Mul(_strength.y, m * std::sin(a)),
                    Mul(_strength.z, m * std::cos(b))};
        }
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _strength;
    T _start{};
    int _segments;
    double _randomness;
    bool _fadeOut;
    bool _reversed = false;
    std::vector<T> _points;
};

}  // namespace platform::tween_detail
