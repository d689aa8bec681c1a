#pragma once
// A synthesised sound: tones (a waveform with an optional pitch glide and a linear attack/release
// envelope) laid out on a time line. Melodies written as note names expand into tones.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct ToneSpec {
    Waveform wave = Waveform::Sine;
    double at = 0;              // start, seconds
    double duration = 0.1;      // seconds
    double frequency = 440;     // Hz at the start (for noise: how often the value changes)
    double frequencyEnd = 440;  // Hz at the end: a glide when it differs
    double amplitude = 0.5;     // 0..1
    double attack = 0.005;      // seconds of linear rise
    double release = 0.02;      // seconds of linear fall at the end

    double End() const { return at + duration; }
};

struct SoundRecipe {
    std::vector<ToneSpec> tones;
    double length = 0;  // the sound's length; 0 means "where the last tone ends"

    bool IsEmpty() const { return tones.empty(); }
    double Duration() const;
    // Raises every pitch by `semitones` (ball calls are one recipe pitched per number).
    void Transpose(double semitones);
};

// "C5", "F#4", "Bb3" → Hz (equal temperament, A4 = 440 Hz); negative when the text is no note.
double NoteFrequency(std::string_view note);

struct MelodySpec {
    Waveform wave = Waveform::Square;
    double bpm = 120;
    double at = 0;
    double amplitude = 0.3;
    double legato = 0.9;  // share of each note's beats that sounds
    double attack = 0.01;
    double release = 0.05;
    std::string notes;  // "C5/1 E5/0.5 -/1": note or "-" (rest), optional "/beats" (default 1)
};

// Appends the melody's notes to `out`; returns the melody's end in seconds, or a negative value
// with `error` set when a token is not understood.
double ExpandMelody(const MelodySpec& melody, std::vector<ToneSpec>& out, std::string& error);

bool ParseWaveform(std::string_view name, Waveform& out);

}  // namespace platform
