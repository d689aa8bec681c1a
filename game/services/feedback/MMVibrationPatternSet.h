#pragma once
// The authored haptic presets: per name an iOS pattern text, an Android waveform and a gamepad
// rumble waveform, plus the spring pattern. Read from PatternSet.json in the vibration folder
// (the pattern texts sit beside it as .ahap files).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/haptics/HapticTypes.h"

namespace Helper {

struct PresetItem {
    std::string Name;
    std::string AHAPFile;  // the pattern text itself
    platform::AndroidWaveform WaveFormAsset;
    platform::RumbleWaveform RumbleWaveFormAsset;
};

class MMVibrationPatternSet {
public:
    static constexpr std::string_view FILE_NAME = "PatternSet.json";

    std::vector<PresetItem> values;
    std::string SpringAHAPFile;

    // The first preset of that name; none: a warning, and null.
    const PresetItem* GetPreset(std::string_view name) const;

    struct LoadResult {
        std::shared_ptr<MMVibrationPatternSet> set;  // never null; holds whatever loaded
        std::vector<std::string> errors;             // each also logged
    };
    static LoadResult LoadFolder(const std::filesystem::path& folder);
};

}  // namespace Helper
