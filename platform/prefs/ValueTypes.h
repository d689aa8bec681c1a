#pragma once
// Small value types of the engine's kind (colours, vectors, rotations, rectangles), as the typed
// preference accessors store them.
#include <cstdint>

namespace platform {

struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Colour&) const = default;
};

struct Colour32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Colour32&) const = default;
};

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vector4&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// A rotation as a unit quaternion. Euler angles are in degrees and apply about Z first, then X,
// then Y (roll, pitch, yaw), which is the order a Y-up scene expects.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(const Vector3& degrees);
    // Angles that rebuild this rotation through Euler(), each in [0, 360).
    Vector3 EulerAngles() const;
    // Absolute cosine-like similarity: 1 when both describe the same rotation (q and -q do).
    static float AbsDot(const Quaternion& a, const Quaternion& b);

    bool operator==(const Quaternion&) const = default;
};

}  // namespace platform
