#pragma once
// What a haptic request carries: a preset feedback type, or a pattern in the three forms devices
// take (an iOS pattern text, an Android waveform, a gamepad rumble waveform) with a preset to fall
// back on where none of them applies.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

std::string_view ToString(HapticTypes type);

// Segment i lasts timings[i] milliseconds at amplitudes[i] (0..255). `repeat` is the index to
// start over from at the end, or -1 to play once.
struct AndroidWaveform {
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;
    int repeat = -1;
};

// The same for a gamepad's two motors: low-frequency (heavy) and high-frequency (light) amplitudes.
struct RumbleWaveform {
    std::vector<int64_t> timings;
    std::vector<int> lowFrequencyAmplitudes;
    std::vector<int> highFrequencyAmplitudes;
    int repeat = -1;

    bool IsEmpty() const { return timings.empty(); }
};

struct HapticPattern {
    std::string ahap;  // the iOS pattern in its JSON text form
    AndroidWaveform android;
    RumbleWaveform rumble;
    HapticTypes fallback = HapticTypes::LightImpact;
};

}  // namespace platform
