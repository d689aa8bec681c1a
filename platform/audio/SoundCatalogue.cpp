/*
 * Turns the JSON text of a sound set into a table of buses and groups, collecting an error message
 * for what it leaves out. LoadFolder reads the text and hands it to Parse, which runs a
 * SoundCatalogueReader that fills the catalogue's private fields directly. The sample rate and
 * buses must be read before the groups, since a group copies the rate and checks its bus by name.
 * Groups are sorted only at the end, and Find depends on that order. Both loaders return through
 * Finish, which logs the errors.
 */
#include "platform/audio/SoundCatalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/SoundSynth.h"
#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"

namespace platform {

using nlohmann::json;

// Serves one document at a time. The error list belongs to the caller and must outlive the reader.
// A json exception inside a group costs that group alone; one raised elsewhere in Read passes
// through to Parse.
class SoundCatalogueReader {
public:
    SoundCatalogueReader(std::filesystem::path folder, std::vector<std::string>& errors)
        : _folder(std::move(folder)), _errors(errors) {}

    std::shared_ptr<SoundCatalogue> Read(const json& doc) {
        auto cat = std::make_shared<SoundCatalogue>();
        _cat = cat.get();
        cat->_sampleRate = doc.value("sampleRate", 22050);
        // A rate out of range is reported and replaced by 22050, so the groups still load; 8000
        // and 96000 themselves pass.
        if (cat->_sampleRate < 8000 || cat->_sampleRate > 96000) {
            Error("sampleRate", "must be between 8000 and 96000");
            cat->_sampleRate = 22050;
        }
        if (doc.contains("buses")) {
            for (const auto& [name, bus] : doc.at("buses").items())
                cat->_buses.push_back({name, std::clamp(bus.value("volume", 1.0f), 0.0f, 1.0f)});
        }
        if (doc.contains("groups")) {
            for (const auto& [name, group] : doc.at("groups").items()) AddGroup(name, group, 0);
        }
        // Series come after the plain groups, so when both give the same name the plain group
        // stays and the series member is reported.
        if (doc.contains("series")) {
            for (const auto& series : doc.at("series")) AddSeries(series);
        }
        // Find does a binary search by name, so this sort must follow the last AddGroup.
        std::sort(cat->_groups.begin(), cat->_groups.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        return cat;
    }

private:
    void Error(std::string_view where, std::string_view what) {
        _errors.push_back(fmt::format("{}: {}", where, what));
    }

    // Makes one group per number, all from the same JSON object, named by the zero-padded number:
    // first 1, last 75 and digits 2 give "01" to "75". The digits are a least width, so 100 would
    // still become "100". When last is below first, nothing is added.
    void AddSeries(const json& series) {
        const int first = series.at("first").get<int>();
        const int last = series.at("last").get<int>();
        const int digits = series.value("digits", 2);
        for (int n = first; n <= last; ++n) AddGroup(fmt::format("{:0{}}", n, digits), series, n);
    }

    // `number` is the member's number within a series (0 outside one): tones may be pitched by it.
    void AddGroup(const std::string& name, const json& g, int number) {
        try {
            SoundGroupSpec group;
            group.name = name;
            group.bus = g.at("bus").get<std::string>();
            group.loop = g.value("loop", false);
            group.voices = g.value("voices", 1);
            group.volume = std::clamp(g.value("volume", 1.0f), 0.0f, 1.0f);
            group.sampleRate = _cat->_sampleRate;
            if (!_cat->FindBus(group.bus)) return Error(name, "unknown bus \"" + group.bus + "\"");
            if (group.voices < 1) return Error(name, "voices must be at least 1");
            // The groups are still unsorted here, so Find cannot be used and the names are
            // compared one by one.
            if (std::any_of(_cat->_groups.begin(), _cat->_groups.end(),
                            [&](const auto& s) { return s.name == name; }))
                return Error(name, "defined twice");
            std::string error;
            if (!ReadRecipe(g, number, group.recipe, error)) return Error(name, error);
            // The recipe is read first, so a faulty recipe drops the group even when a sound file
            // exists for it.
            group.file = FindFile(name, g);
            if (!ResolveDuration(group, g)) return;
            _cat->_groups.push_back(std::move(group));
        } catch (const json::exception& e) {
            // A missing "bus" or a value of the wrong type ends here, and the remaining groups
            // still load.
            Error(name, e.what());
        }
    }

    // Fills the recipe from "tones" and "melodies", which may both be present and then share one
    // time line. False makes AddGroup drop the group, so a half-filled recipe is not used. Having
    // neither key is no error here; ResolveDuration decides whether an empty recipe matters.
    static bool ReadRecipe(const json& g, int number, SoundRecipe& recipe, std::string& error) {
        recipe.length = g.value("length", 0.0);
        if (g.contains("tones")) {
            for (const auto& t : g.at("tones")) {
                ToneSpec tone;
                if (!ParseWaveform(t.value("wave", std::string("sine")), tone.wave)) {
                    error = "unknown wave \"" + t.value("wave", std::string()) + "\"";
                    return false;
                }
                tone.at = t.value("at", 0.0);
                tone.duration = t.at("dur").get<double>();
                tone.frequency = t.value("freq", 440.0);
                tone.frequencyEnd = t.value("to", tone.frequency);
                tone.amplitude = t.value("amp", 0.5);
                tone.attack = t.value("attack", 0.005);
                tone.release = t.value("release", 0.02);
                if (tone.duration <= 0 || tone.at < 0) {
                    error = "a tone needs a positive \"dur\" and a start not below 0";
                    return false;
                }
                // Ball calls: one recipe, its tones pitched by the letter block and the number.
                const double semitones = t.value("perNumber", 0.0) * (number - 1) +
                                         t.value("perLetter", 0.0) * ((number - 1) / 15);
                // Numbers count from 1, in blocks of 15. With perNumber 1 and perLetter 2, number
                // 17 gives 16 * 1 + 2 * (16 / 15) = 18 semitones, as the division is whole-number.
                // Number 1 gives 0 and keeps the written pitch.
                if (number > 0 && semitones != 0) {
                    SoundRecipe one{{tone}, 0};
                    one.Transpose(semitones);
                    tone = one.tones[0];
                }
                recipe.tones.push_back(tone);
            }
        }
        if (g.contains("melodies")) {
            for (const auto& m : g.at("melodies")) {
                MelodySpec melody;
                if (!ParseWaveform(m.value("wave", std::string("square")), melody.wave)) {
                    error = "unknown wave \"" + m.value("wave", std::string()) + "\"";
                    return false;
                }
                melody.bpm = m.value("bpm", 120.0);
                melody.at = m.value("at", 0.0);
                melody.amplitude = m.value("amp", 0.3);
                melody.legato = m.value("legato", 0.9);
                melody.attack = m.value("attack", 0.01);
                melody.release = m.value("release", 0.05);
                melody.notes = m.at("notes").get<std::string>();
                const double end = ExpandMelody(melody, recipe.tones, error);
                if (end < 0) return false;
                // A melody's rests count: a loop lasts to the end of its last beat.
                if (g.value("length", 0.0) <= 0) recipe.length = std::max(recipe.length, end);
            }
        }
        return true;
    }

    // An empty path means no file. A "file" key is final: when that file is missing, the names
    // built from the group are not tried. Otherwise .ogg goes before .wav. The error_code overload
    // makes a failed lookup count as not found instead of throwing.
    std::filesystem::path FindFile(const std::string& name, const json& g) const {
        if (_folder.empty()) return {};
        std::error_code ec;
        if (g.contains("file")) {
            auto p = _folder / g.at("file").get<std::string>();
            return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
        }
        for (const char* ext : {".ogg", ".wav"}) {
            auto p = _folder / (name + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
        return {};
    }

    bool ResolveDuration(SoundGroupSpec& spec, const json& g) {
        if (!spec.file.empty()) {
            // A file's own length decides; an OGG's is only known once decoded, so a group may say it.
            const auto wav = SoundSynth::WavDuration(spec.file);
            // The first one available wins: the JSON "length", the WAV header, the recipe, then 1
            // second. WavDuration gives nothing for an OGG, so one without "length" or a recipe
            // counts as 1 second long.
            spec.duration =
                g.value("length", wav.value_or(spec.recipe.IsEmpty() ? 1.0 : spec.recipe.Duration()));
            return true;
        }
        // A named file that is missing is reported even when the recipe can stand in. With an
        // empty recipe this is the only message, since the check below then stays silent.
        if (g.contains("file")) {
            const std::string file = g.at("file").get<std::string>();
            Error(spec.name, "file \"" + file + "\" not found" +
                                 (spec.recipe.IsEmpty() ? "" : "; the recipe plays instead"));
        }
        if (spec.recipe.IsEmpty()) {
            if (!g.contains("file")) Error(spec.name, "neither tones, melodies nor a sound file");
            return false;
        }
        spec.duration = spec.recipe.Duration();
        return true;
    }

    std::filesystem::path _folder;
    std::vector<std::string>& _errors;
    SoundCatalogue* _cat = nullptr;
};

namespace {

SoundCatalogue::LoadResult Finish(std::shared_ptr<const SoundCatalogue> cat, std::vector<std::string> errors,
                                  std::string_view source) {
    for (const auto& e : errors) PlatformLog::Warning(fmt::format("Audio: {}: {}", source, e));
    return {std::move(cat), std::move(errors)};
}

}  // namespace

SoundCatalogue::LoadResult SoundCatalogue::Parse(std::string_view jsonText,
                                                 const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    const std::string source = folder.empty() ? std::string("sounds") : (folder / FILE_NAME).string();
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next check
    // turns into an error and an empty catalogue.
    json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.emplace_back("not a JSON object");
        return Finish(std::make_shared<SoundCatalogue>(), std::move(errors), source);
    }
    std::shared_ptr<SoundCatalogue> cat;
    try {
        cat = SoundCatalogueReader(folder, errors).Read(doc);
    } catch (const json::exception& e) {
        // An exception from outside AddGroup, such as a series without "first", gives up the
        // groups read so far; errors collected before it are kept.
        errors.emplace_back(e.what());
        cat = std::make_shared<SoundCatalogue>();
    }
    return Finish(std::move(cat), std::move(errors), source);
}

SoundCatalogue::LoadResult SoundCatalogue::LoadFolder(const std::filesystem::path& folder) {
    const std::optional<std::string> text = ReadWholeFile(folder / FILE_NAME);
    if (!text) {
        return Finish(std::make_shared<SoundCatalogue>(), {"cannot be read"}, (folder / FILE_NAME).string());
    }
    return Parse(*text, folder);
}

// lower_bound gives the first name not below the wanted one, so the equality test tells a hit from
// a near miss. The pointer is into the catalogue and lives no longer than it.
const SoundGroupSpec* SoundCatalogue::Find(std::string_view name) const {
    auto it = std::lower_bound(_groups.begin(), _groups.end(), name,
                               [](const SoundGroupSpec& s, std::string_view n) { return s.name < n; });
    return it != _groups.end() && it->name == name ? &*it : nullptr;
}

// A linear search needs no order, so AddGroup can use it while the catalogue is still being
// filled.
const BusSpec* SoundCatalogue::FindBus(std::string_view name) const {
    for (const auto& b : _buses)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace platform
