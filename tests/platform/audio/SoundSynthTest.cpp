/*
 * Renders small tone recipes to 16-bit samples at one fixed rate and judges the samples
 * themselves: length, pitch by counting sign changes, peak, clipping and repeatability. Further
 * tests cover the step before rendering, where note names and melody text become frequencies and
 * timed tones, and the step after it, where samples become WAV bytes that are written to disk and
 * read back for their duration.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/SoundSynth.h"

namespace platform {
namespace {

constexpr int RATE = 22050;

// Sign changes per second over [from, to) samples: twice the pitch of a pure tone.
double CrossingsPerSecond(const std::vector<int16_t>& s, size_t from, size_t to) {
    // Zero counts as non-negative, so touching it from above adds nothing. The caller must keep
    // from < to <= s.size().
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    // The cast to double avoids integer division: 359 crossings in 9000 samples give 359 * 22050 /
    // 9000 = 879.55, so about 439.8 Hz.
    return crossings * static_cast<double>(RATE) / static_cast<double>(to - from);
}

TEST(SoundSynthTest, ToneHasItsLengthPitchAndLevel) {
    SoundRecipe r{{ToneSpec{Waveform::Sine, 0.0, 0.5, 440, 440, 0.5, 0.01, 0.01}}, 0};
    const auto s = SoundSynth::Render(r, RATE);
    ASSERT_EQ(s.size(), static_cast<size_t>(RATE / 2));
    // The window stays clear of the 0.01 s edges, about 220 samples each. One crossing more or
    // less moves the result by 1.2 Hz, well within 5.
    EXPECT_NEAR(CrossingsPerSecond(s, 1000, 10000) / 2, 440, 5);
    const auto peak = *std::max_element(s.begin(), s.end());
    EXPECT_NEAR(peak, 0.5 * 32767, 200);
    EXPECT_EQ(s.front(), 0);  // the attack starts from silence: no click
}

TEST(SoundSynthTest, GlideRisesAndSummedTonesClipInsteadOfWrapping) {
    SoundRecipe glide{{ToneSpec{Waveform::Square, 0, 1.0, 200, 800, 0.3, 0, 0}}, 0};
    const auto s = SoundSynth::Render(glide, RATE);
    // For an even rise the first quarter averages 275 Hz and the last 725 Hz, a ratio of 2.64, so
    // 2.5 leaves little room.
    EXPECT_LT(CrossingsPerSecond(s, 0, RATE / 4), CrossingsPerSecond(s, 3 * RATE / 4, RATE) / 2.5);

    // Two equal square waves in step add up to 1.6 times full scale, which must stop at the limit
    // on both sides.
    SoundRecipe loud{{ToneSpec{Waveform::Square, 0, 0.1, 100, 100, 0.8, 0, 0},
                      ToneSpec{Waveform::Square, 0, 0.1, 100, 100, 0.8, 0, 0}},
                     0};
    const auto l = SoundSynth::Render(loud, RATE);
    EXPECT_EQ(*std::max_element(l.begin(), l.end()), 32767);
    EXPECT_EQ(*std::min_element(l.begin(), l.end()), -32767);
}

TEST(SoundSynthTest, NoiseIsBoundedAndRepeats) {
    // The tone covers 0.1 to 0.3 s, while the recipe's own 0.5 s sets the length of the buffer.
    SoundRecipe r{{ToneSpec{Waveform::Noise, 0.1, 0.2, 8000, 8000, 0.4, 0, 0}}, 0.5};
    const auto a = SoundSynth::Render(r, RATE);
    ASSERT_EQ(a.size(), static_cast<size_t>(RATE / 2));
    EXPECT_TRUE(std::all_of(a.begin(), a.begin() + RATE / 10 - 1, [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](int16_t v) { return v != 0; }));
    // The extra 1 allows for rounding to whole sample values.
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](int16_t v) { return std::abs(v) <= 0.4 * 32767 + 1; }));
    // A second render must match sample for sample, so the noise can't depend on state left by the
    // first.
    EXPECT_EQ(a, SoundSynth::Render(r, RATE));
}

TEST(SoundRecipeTest, NotesAndMelodies) {
    EXPECT_NEAR(NoteFrequency("A4"), 440.0, 1e-9);
    // C5 lies three semitones above A4: 440 * 2^(3/12) = 523.2511.
    EXPECT_NEAR(NoteFrequency("C5"), 523.2511, 1e-3);
    EXPECT_NEAR(NoteFrequency("F#4"), NoteFrequency("Gb4"), 1e-9);
    for (const char* bad : {"H4", "C", "C9", "Cx4", "C4x", ""}) EXPECT_LT(NoteFrequency(bad), 0) << bad;

    std::vector<ToneSpec> tones;
    std::string error;
    MelodySpec m;
    m.bpm = 120;
    m.legato = 0.5;
    // The dash is a rest and the number after a slash is a length in beats, 1 if left out: 1 + 2 +
    // 0.5 = 3.5 beats.
    m.notes = "C5 -/2 E5/0.5";
    EXPECT_DOUBLE_EQ(ExpandMelody(m, tones, error), 1.75);  // 3.5 beats at 0.5 s
    ASSERT_EQ(tones.size(), 2u);
    // The rest adds no tone but takes its time, so E5 starts after 3 beats. Legato then halves its
    // 0.25 s to 0.125 s of sound.
    EXPECT_DOUBLE_EQ(tones[1].at, 1.5);
    EXPECT_DOUBLE_EQ(tones[1].duration, 0.125);

    m.notes = "C5 Q5";
    EXPECT_LT(ExpandMelody(m, tones, error), 0);
    EXPECT_NE(error.find("Q5"), std::string::npos);
}

TEST(SoundSynthTest, WavImageReadsBackItsDuration) {
    const auto path =
        std::filesystem::temp_directory_path() / ("bingo_synth_test_" + std::to_string(::getpid()) + ".wav");
    const auto wav = SoundSynth::EncodeWav(std::vector<int16_t>(RATE * 3 / 2, 100), RATE);
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // it is read.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    EXPECT_NEAR(SoundSynth::WavDuration(path).value_or(-1), 1.5, 1e-9);
    std::ofstream(path, std::ios::binary) << "not a wav file at all";
    EXPECT_FALSE(SoundSynth::WavDuration(path).has_value());
    std::filesystem::remove(path);
    EXPECT_FALSE(SoundSynth::WavDuration(path).has_value());
}

}  // namespace
}  // namespace platform
