/*
 * Turns recipes into samples and handles the WAV bytes around them. Render adds each tone into one
 * float buffer through AddTone, which takes the wave from Oscillator or NoiseSource and its
 * loudness from Envelope, and converts to 16 bits only after the last tone. EncodeWav and
 * WavDuration write and read the little-endian container through PutLe and GetLe. No state is kept
 * between calls, so the same recipe and rate give the same samples.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace platform {
namespace {

// The noise source is part of the sound, not of any game: a fixed xorshift so renders repeat.
class NoiseSource {
public:
    float Next() {
        // Xorshift maps zero to zero, so the seed must not be 0. Dividing by 2^31 and taking off 1
        // brings the state into the range -1 to 1.
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t _state = 0x9E3779B9u;
};

double Oscillator(Waveform wave, double phase) {  // phase in cycles, [0, 1)
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
        // Noise has to hold its value between samples, so AddTone makes it without coming here.
        case Waveform::Noise:
            return 0.0;
    }
    return 0.0;
}

// The lower of the two ramps wins where they overlap. A 0.01 s tone with attack 0.005 and release
// 0.02 has, at t = 0.0025, an attack gain of 0.5 but a release gain of 0.0075 / 0.02 = 0.375, and
// so never reaches full level.
double Envelope(const ToneSpec& tone, double t) {
    double gain = 1.0;
    if (tone.attack > 0 && t < tone.attack) gain = t / tone.attack;
    const double left = tone.duration - t;
    if (tone.release > 0 && left < tone.release) gain = std::min(gain, std::max(0.0, left / tone.release));
    return gain;
}

void AddTone(const ToneSpec& tone, int sampleRate, std::vector<float>& mix) {
    const auto first = static_cast<size_t>(std::llround(tone.at * sampleRate));
    const auto count = static_cast<size_t>(std::llround(tone.duration * sampleRate));
    NoiseSource noise;
    double phase = 0;
    float held = 0;
    double holdPhase = 1;  // noise takes a new value each time this passes 1
    // The second test cuts off a tone that runs past the recipe's length.
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = tone.duration > 0 ? t / tone.duration : 0;
        const double hz = tone.frequency + (tone.frequencyEnd - tone.frequency) * progress;
        double value;
        if (tone.wave == Waveform::Noise) {
            holdPhase += hz / sampleRate;
            // The hold phase starts at 1, so the first sample draws a value at once. At 11025 Hz
            // and a rate of 22050 it grows by 0.5 a sample, giving a new value every second
            // sample. A frequency of 0 or below draws one for each sample.
            if (holdPhase >= 1 || hz <= 0) {
                holdPhase -= std::floor(holdPhase);
                held = noise.Next();
            }
            value = held;
        } else {
            value = Oscillator(tone.wave, phase);
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // glides.
            phase += hz / sampleRate;
            phase -= std::floor(phase);
        }
        mix[first + i] += static_cast<float>(value * tone.amplitude * Envelope(tone, t));
    }
}

// Lowest byte first: 300 in two bytes is written as 44, 1.
void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t GetLe(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

std::vector<int16_t> SoundSynth::Render(const SoundRecipe& recipe, int sampleRate) {
    const auto total = static_cast<size_t>(std::llround(recipe.Duration() * sampleRate));
    std::vector<float> mix(total, 0.0f);
    for (const auto& tone : recipe.tones) AddTone(tone, sampleRate, mix);
    std::vector<int16_t> samples(total);
    // A sum of 1.5 is clamped to 1 and becomes 32767; the lowest result is -32767.
    std::transform(mix.begin(), mix.end(), samples.begin(), [](float v) {
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    });
    return samples;
}

std::vector<uint8_t> SoundSynth::EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // Byte by byte: g++ 12 at -O3 warns falsely about an insert of the four bytes.
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The size leaves out the first 8 bytes of the 44-byte header: 10 samples give 20 data bytes,
    // 56 here and a 64-byte file.
    PutLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, static_cast<uint32_t>(sampleRate), 4);
    PutLe(out, static_cast<uint32_t>(sampleRate * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    tag("data");
    PutLe(out, dataBytes, 4);
    for (int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

// Walks the chunks and reads only headers, never the samples, so the result rests on the sizes the
// file states. Reaching the end without a data chunk gives nothing.
std::optional<double> SoundSynth::WavDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    uint8_t header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(header) + 8, 4) != "WAVE")
        return std::nullopt;
    uint32_t byteRate = 0;
    uint8_t chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string_view id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = GetLe(chunk + 4, 4);
        if (id == "fmt ") {
            uint8_t fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            if (GetLe(fmt, 2) != 1) return std::nullopt;  // compressed WAV: length unknown here
            byteRate = GetLe(fmt + 8, 4);
            // Skips what is left of a longer format chunk. Chunks are padded to an even size, so
            // an odd one has one more byte to pass.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // The byte rate comes from the format chunk, so that must precede the data; this also
            // keeps a stated rate of 0 out of the division. 88200 bytes at 44100 a second give 2
            // seconds.
            if (byteRate == 0) return std::nullopt;
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace platform
