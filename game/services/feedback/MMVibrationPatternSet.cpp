/*
 * Loads the vibration presets from a JSON index and the pattern texts it names, then serves them
 * by name. LoadFolder parses the index and hands each entry to a reader, which checks it and fills
 * a PresetItem; accepted items go into the set in file order. Problems are collected as text and
 * logged together at the end, so one bad preset does not cost the others. The set is returned even
 * when nothing loaded, so callers should look at the errors as well.
 */
#include "game/services/feedback/MMVibrationPatternSet.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/FileIo.h"

namespace Helper {

using nlohmann::json;
using VorbelGames::Logging::Log;

namespace {

constexpr std::string_view CATEGORY = "MMVibrationPatternSet";

// Writes into the caller's error list by reference, so it must not outlive that list.
class PatternSetReader {
public:
    PatternSetReader(std::filesystem::path folder, std::vector<std::string>& errors)
        : _folder(std::move(folder)), _errors(errors) {}

    // A pattern text must at least be a JSON object with a "Pattern" list.
    bool ReadAhap(const std::string& where, const std::string& file, std::string& out) {
        // Parsing runs with exceptions off, so bad JSON comes back as a discarded value and is
        // reported by the check below. The output is written only once the text has passed.
        auto text = platform::ReadWholeFile(_folder / file);
        if (!text) return Fail(where, "cannot read " + file);
        const json doc = json::parse(*text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("Pattern") || !doc["Pattern"].is_array())
            return Fail(where, file + " is not a haptic pattern (a JSON object with a \"Pattern\" list)");
        out = std::move(*text);
        return true;
    }

    // A missing key or wrong type makes the JSON library throw, which LoadFolder catches per
    // preset. The name is read first so that later errors can mention it. After false or a throw
    // the item may be half filled and must be dropped.
    bool ReadPreset(const json& p, PresetItem& item) {
        item.Name = p.at("name").get<std::string>();
        if (!ReadAhap(item.Name, p.at("ahap").get<std::string>(), item.AHAPFile)) return false;
        const json& wave = p.at("waveform");
        item.WaveFormAsset.timings = wave.at("timings").get<std::vector<int64_t>>();
        item.WaveFormAsset.amplitudes = wave.at("amplitudes").get<std::vector<int>>();
        const json& rumble = p.at("rumble");
        item.RumbleWaveFormAsset.timings = rumble.at("timings").get<std::vector<int64_t>>();
        item.RumbleWaveFormAsset.lowFrequencyAmplitudes = rumble.at("low").get<std::vector<int>>();
        item.RumbleWaveFormAsset.highFrequencyAmplitudes = rumble.at("high").get<std::vector<int>>();
        const auto& w = item.WaveFormAsset;
        const auto& r = item.RumbleWaveFormAsset;
        // Timings and amplitudes pair up by index: 4 timings need 4 amplitudes, and in the rumble
        // 4 low and 4 high ones.
        if (w.timings.size() != w.amplitudes.size())
            return Fail(item.Name, "waveform timings and amplitudes differ in length");
        if (r.timings.size() != r.lowFrequencyAmplitudes.size() ||
            r.timings.size() != r.highFrequencyAmplitudes.size())
            return Fail(item.Name, "rumble timings and amplitudes differ in length");
        if (!Valid(w.timings, w.amplitudes) || !Valid(r.timings, r.lowFrequencyAmplitudes) ||
            !Valid(r.timings, r.highFrequencyAmplitudes))
            return Fail(item.Name, "timings must not be negative and amplitudes must be 0 to 255");
        return true;
    }

    // Returns false so that a check can record its error and leave in one statement.
    bool Fail(const std::string& where, const std::string& what) {
        _errors.push_back(where + ": " + what);
        return false;
    }

private:
    // Both ends count as valid, so amplitudes 0 and 255 pass while -1 and 256 fail. Empty lists
    // pass too.
    static bool Valid(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes) {
        for (auto t : timings)
            if (t < 0) return false;
        for (int a : amplitudes)
            if (a < 0 || a > 255) return false;
        return true;
    }

    std::filesystem::path _folder;
    std::vector<std::string>& _errors;
};

}  // namespace

// The pointer refers into values, so it lasts only while the set lives and that vector is not
// changed.
const PresetItem* MMVibrationPatternSet::GetPreset(std::string_view name) const {
    for (const auto& item : values)
        if (item.Name == name) return &item;
    Log::Warning(CATEGORY, "Cant Not Find " + std::string(name));
    return nullptr;
}

MMVibrationPatternSet::LoadResult MMVibrationPatternSet::LoadFolder(const std::filesystem::path& folder) {
    LoadResult result{std::make_shared<MMVibrationPatternSet>(), {}};
    const auto file = folder / FILE_NAME;
    PatternSetReader reader(folder, result.errors);
    const auto text = platform::ReadWholeFile(file);
    // An unreadable file leaves doc as a null value, and the next check then tells the two
    // failures apart by whether there was any text.
    const json doc = text ? json::parse(*text, nullptr, false) : json();
    if (!text || doc.is_discarded() || !doc.is_object()) {
        reader.Fail(file.string(), text ? "not a JSON object" : "cannot be read");
    } else {
        if (doc.contains("spring"))
            reader.ReadAhap("spring", doc["spring"].get<std::string>(), result.set->SpringAHAPFile);
        else
            reader.Fail(file.string(), "no \"spring\" pattern");
        // An index without "presets" counts as an empty list and adds no error.
        for (const auto& p : doc.value("presets", json::array())) {
            PresetItem item;
            // The try sits inside the loop so that a malformed entry loses just itself and reading
            // goes on with the next.
            try {
                if (reader.ReadPreset(p, item)) result.set->values.push_back(std::move(item));
            } catch (const json::exception& e) {
                // An empty name means the entry failed before its name was read, so the index file
                // is named instead.
                reader.Fail(item.Name.empty() ? file.string() : item.Name, e.what());
            }
        }
    }
    for (const auto& e : result.errors) Log::Warning(CATEGORY, e);
    return result;
}

}  // namespace Helper
