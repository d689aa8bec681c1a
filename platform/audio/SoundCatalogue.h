#pragma once
// The authored sound set: the mixer's buses and its named sound groups, read from sounds.json in
// the sound folder. A group is synthesised from its recipe unless a file named after it
// (<name>.ogg or <name>.wav, or the "file" the group names) sits in the same folder.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace platform {

struct BusSpec {
    std::string name;
    float volume = 1;  // the bus volume a new mixer starts with
};

struct SoundGroupSpec {
    std::string name;
    std::string bus;
    bool loop = false;
    int voices = 1;    // voices at once; one more stops the oldest
    float volume = 1;  // the group's own level, under the play volume and the bus
    SoundRecipe recipe;
    std::filesystem::path file;  // set when the sound comes from a file
    double duration = 0;         // seconds of one pass
    int sampleRate = 22050;      // of the synthesised recipe
};

class SoundCatalogue {
public:
    static constexpr std::string_view FILE_NAME = "sounds.json";

    struct LoadResult {
        std::shared_ptr<const SoundCatalogue> catalogue;  // never null; empty when nothing loaded
        std::vector<std::string> errors;                  // each also written to the platform log
    };

    // Reads <folder>/sounds.json. Faulty groups are left out and reported; the rest load.
    static LoadResult LoadFolder(const std::filesystem::path& folder);
    // The same from a text; files are looked for in `folder` when it is not empty.
    static LoadResult Parse(std::string_view jsonText, const std::filesystem::path& folder = {});

    const SoundGroupSpec* Find(std::string_view name) const;
    const BusSpec* FindBus(std::string_view name) const;
    const std::vector<BusSpec>& Buses() const { return _buses; }
    const std::vector<SoundGroupSpec>& Groups() const { return _groups; }
    int SampleRate() const { return _sampleRate; }

private:
    friend class SoundCatalogueReader;
    std::vector<BusSpec> _buses;
    std::vector<SoundGroupSpec> _groups;  // sorted by name
    int _sampleRate = 22050;
};

}  // namespace platform
