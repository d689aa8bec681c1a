#pragma once
// Renders sound recipes to 16-bit mono samples, and the small WAV container work around them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace platform {

class SoundSynth {
public:
    // Mono samples at `sampleRate`, Duration() long. Tones are summed and then clipped, so a
    // recipe whose amplitudes add above 1 distorts rather than wraps.
    static std::vector<int16_t> Render(const SoundRecipe& recipe, int sampleRate);

    // A complete RIFF/WAVE file (PCM, 16 bit, mono) holding the samples.
    static std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

    // The playing time of a PCM WAV file; nothing when the file is missing or not PCM WAV.
    static std::optional<double> WavDuration(const std::filesystem::path& file);
};

}  // namespace platform
