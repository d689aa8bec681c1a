#pragma once
// The mixer: named buses (volume, mute, stop) over named sound groups (play, stop, mute, playing).
// A voice plays at play volume × group volume × its bus's volume, and a change of any of them
// reaches the voices that are playing at once. Sounds come from the catalogue; the backend makes
// them heard (or only pretends to).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundCatalogue.h"

namespace platform {

class AudioMixer {
public:
    AudioMixer(std::shared_ptr<const SoundCatalogue> catalogue, std::unique_ptr<AudioBackend> backend);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool HasDevice() const { return _backend->HasDevice(); }
    const SoundCatalogue& Catalogue() const { return *_catalogue; }
    AudioBackend& Backend() { return *_backend; }

    // Buses. Bus names are the code's own: an unknown one is a programming error (invalid_argument).
    bool HasBus(std::string_view bus) const;
    void SetBusVolume(std::string_view bus, float volume);  // clamped to [0, 1]
    float BusVolume(std::string_view bus) const;
    void MuteBus(std::string_view bus);
    void UnmuteBus(std::string_view bus);
    bool IsBusMuted(std::string_view bus) const;
    void StopBus(std::string_view bus);

    // Sound groups. A name the catalogue lacks is authored data gone missing: a warning (once per
    // name) and nothing plays.
    bool HasGroup(std::string_view group) const { return _catalogue->Find(group) != nullptr; }
    // True when a voice started.
    bool PlaySound(std::string_view group, float volume = 1.0f);
    void StopAllOfSound(std::string_view group);
    void MuteGroup(std::string_view group);
    void UnmuteGroup(std::string_view group);
    bool IsGroupMuted(std::string_view group) const;
    bool IsSoundGroupPlaying(std::string_view group);
    int PlayingVoiceCount(std::string_view group);

    void StopEverything();

private:
    struct Voice {
        VoiceHandle handle;
        float volume;
    };
    struct Group {
        const SoundGroupSpec* spec = nullptr;
        bool muted = false;
        std::vector<Voice> voices;  // oldest first
    };
    struct Bus {
        float volume = 1;
        bool muted = false;
    };

    Bus& BusOf(std::string_view bus);
    const Bus& BusOf(std::string_view bus) const;
    Group* GroupOf(std::string_view group);
    const Group* GroupOf(std::string_view group) const;
    float GainOf(const Group& group, float volume) const;
    void Prune(Group& group);
    void StopVoices(Group& group);
    void RefreshGains(Group& group);
    void RefreshBus(std::string_view bus);
    void WarnMissing(std::string_view group);

    std::shared_ptr<const SoundCatalogue> _catalogue;
    std::unique_ptr<AudioBackend> _backend;
    std::unordered_map<std::string, Bus> _buses;
    std::unordered_map<std::string, Group> _groups;
    std::unordered_set<std::string> _warnedMissing;
};

}  // namespace platform
