#pragma once
// Where the main loop reads the time. The window front end uses the real clock; the headless front
// end and the tests advance a manual clock by a fixed delta so that every run is identical.
#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary origin.
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() : _origin(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : _now(start) {}
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

private:
    double _now;
};

}  // namespace platform
