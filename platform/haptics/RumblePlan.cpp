/*
 * Flattens a waveform of back-to-back segments into motor commands with absolute start times, and
 * holds the table of preset waveforms. A preset takes the same road as a pattern: its waveform
 * goes through Steps before it reaches a motor.
 */
#include "platform/haptics/RumblePlan.h"

#include <algorithm>

namespace platform {
namespace {

uint16_t ToMotor(int amplitude) {
    // 257 maps 0..255 exactly onto 0..65535: 255 * 257 = 65535. Clamping first keeps the product
    // within 16 bits.
    return static_cast<uint16_t>(std::clamp(amplitude, 0, 255) * 257);
}

}  // namespace

std::vector<RumbleStep> RumblePlan::Steps(const RumbleWaveform& w) {
    const size_t n =
        std::min({w.timings.size(), w.lowFrequencyAmplitudes.size(), w.highFrequencyAmplitudes.size()});
    std::vector<RumbleStep> steps;
    int64_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        // A negative length counts as zero, so start times never run backwards.
        const int64_t length = std::max<int64_t>(0, w.timings[i]);
        const uint16_t low = ToMotor(w.lowFrequencyAmplitudes[i]);
        const uint16_t high = ToMotor(w.highFrequencyAmplitudes[i]);
        if (length > 0 && (low || high)) steps.push_back({at, length, low, high});
        // Silent segments advance the clock too. Success (35, 70, 50 ms, the middle one silent)
        // gives two steps, at 0 and at 105 ms.
        at += length;
    }
    return steps;
}

RumbleWaveform RumblePlan::Preset(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return {{15}, {0}, {90}, -1};
        case HapticTypes::Success:
            return {{35, 70, 50}, {110, 0, 160}, {170, 0, 255}, -1};
        case HapticTypes::Warning:
            return {{50, 90, 50}, {180, 0, 140}, {120, 0, 100}, -1};
        case HapticTypes::Failure:
            return {{45, 45, 45, 45, 70}, {200, 0, 200, 0, 255}, {120, 0, 120, 0, 160}, -1};
        case HapticTypes::LightImpact:
            return {{20}, {40}, {110}, -1};
        case HapticTypes::MediumImpact:
            return {{35}, {140}, {140}, -1};
        case HapticTypes::HeavyImpact:
            return {{55}, {255}, {180}, -1};
        case HapticTypes::RigidImpact:
            return {{25}, {60}, {255}, -1};
        case HapticTypes::SoftImpact:
            return {{60}, {150}, {30}, -1};
        case HapticTypes::None:
            return {};
    }
    // Reached only by a value outside the enum; the empty waveform yields no steps.
    return {};
}

}  // namespace platform
