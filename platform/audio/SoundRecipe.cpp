/*
 * Does the arithmetic behind synthesised sounds: note names become frequencies, and melodies
 * become tones with start times in seconds. ExpandMelody walks the note text with a running clock,
 * taking lengths from ParseBeats and pitches from NoteFrequency. Text that is not understood is
 * answered with a negative number or false, not an exception, so callers must check the result.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace platform {

double SoundRecipe::Duration() const {
    // A set length wins over the tones, so it can cut the last one short or leave silence after
    // it.
    if (length > 0) return length;
    double end = 0;
    for (const auto& t : tones) end = std::max(end, t.End());
    return end;
}

void SoundRecipe::Transpose(double semitones) {
    // 12 semitones double the frequency. Both ends are scaled by the same factor, so a glide keeps
    // its interval.
    const double factor = std::pow(2.0, semitones / 12.0);
    for (auto& t : tones) {
        // Noise uses its frequency as a rate of change, not a pitch, so it stays as written.
        if (t.wave == Waveform::Noise) continue;
        t.frequency *= factor;
        t.frequencyEnd *= factor;
    }
}

double NoteFrequency(std::string_view note) {
    static constexpr int SEMITONE_OF_LETTER[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = SEMITONE_OF_LETTER[letter - 'A'];
    size_t pos = 1;
    if (note[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (note[pos] == 'b') {
        --semitone;
        ++pos;
    }
    int octave = 0;
    const char* first = note.data() + pos;
    const char* last = note.data() + note.size();
    auto [ptr, ec] = std::from_chars(first, last, octave);
    // from_chars accepts a minus sign, so "C-1" parses and is turned away by the range check;
    // "C4x" fails because text is left over.
    if (ec != std::errc() || ptr != last || first == last || octave < 0 || octave > 8) return -1;
    // A4 gives 5 * 12 + 9 = 69, exactly 440 Hz; Bb3 gives 4 * 12 + 10 = 58, about 233.08 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

bool ParseBeats(std::string_view text, double& beats) {
    // from_chars for double is in libstdc++ 11+; the text is plain ASCII.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), beats);
    return ec == std::errc() && ptr == text.data() + text.size() && beats > 0;
}

}  // namespace

double ExpandMelody(const MelodySpec& melody, std::vector<ToneSpec>& out, std::string& error) {
    if (melody.bpm <= 0) {
        error = "melody bpm must be positive";
        return -1;
    }
    const double beatSeconds = 60.0 / melody.bpm;
    double time = melody.at;
    std::istringstream tokens(melody.notes);
    std::string token;
    while (tokens >> token) {
        std::string_view name = token;
        double beats = 1;
        if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
            if (!ParseBeats(name.substr(slash + 1), beats)) {
                error = "bad note length in \"" + token + "\"";
                return -1;
            }
            name = name.substr(0, slash);
        }
        const double seconds = beats * beatSeconds;
        if (name != "-") {
            const double hz = NoteFrequency(name);
            if (hz < 0) {
                error = "unknown note \"" + token + "\"";
                return -1;
            }
            ToneSpec tone;
            tone.wave = melody.wave;
            tone.at = time;
            tone.duration = seconds * melody.legato;
            tone.frequency = tone.frequencyEnd = hz;
            tone.amplitude = melody.amplitude;
            tone.attack = melody.attack;
            tone.release = melody.release;
            out.push_back(tone);
        }
        // The clock moves by the full beats, not the shortened tone, so legato leaves gaps without
        // changing the tempo.
        time += seconds;
    }
    return time;
}

bool ParseWaveform(std::string_view name, Waveform& out) {
    static constexpr std::pair<std::string_view, Waveform> NAMES[] = {{"sine", Waveform::Sine},
                                                                      {"square", Waveform::Square},
                                                                      {"triangle", Waveform::Triangle},
                                                                      {"saw", Waveform::Saw},
                                                                      {"noise", Waveform::Noise}};
    for (const auto& [n, w] : NAMES) {
        // The match is exact and in lower case; without one `out` keeps its value.
        if (n == name) {
            out = w;
            return true;
        }
    }
    return false;
}

}  // namespace platform
