/*
 * Turns requests by sound and bus name into voices on the backend and keeps their gains up to
 * date. Each group remembers the voices it started, and finished ones are not reported by the
 * backend but removed when the group is next played, counted or refreshed. Every volume or mute
 * change stores the new state first and then recomputes the gains of the voices it touches, so the
 * state must be set before the refresh.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/PlatformLog.h"

namespace platform {

AudioMixer::AudioMixer(std::shared_ptr<const SoundCatalogue> catalogue, std::unique_ptr<AudioBackend> backend)
    : _catalogue(std::move(catalogue)), _backend(std::move(backend)) {
    if (!_catalogue || !_backend) throw std::invalid_argument("AudioMixer needs a catalogue and a backend");
    for (const auto& bus : _catalogue->Buses()) _buses[bus.name] = Bus{bus.volume, false};
    // Groups point into the catalogue instead of copying it; the shared pointer held by the mixer
    // keeps those specs alive.
    for (const auto& spec : _catalogue->Groups()) _groups[spec.name].spec = &spec;
}

AudioMixer::~AudioMixer() {
    // The backend member is destroyed only after this body, so it can still take the Stop calls.
    StopEverything();
}

bool AudioMixer::HasBus(std::string_view bus) const {
    return _buses.contains(std::string(bus));
}

AudioMixer::Bus& AudioMixer::BusOf(std::string_view bus) {
    auto it = _buses.find(std::string(bus));
    if (it == _buses.end())
        throw std::invalid_argument("AudioMixer: no bus named \"" + std::string(bus) + "\"");
    return it->second;
}

const AudioMixer::Bus& AudioMixer::BusOf(std::string_view bus) const {
    return const_cast<AudioMixer*>(this)->BusOf(bus);
}

void AudioMixer::SetBusVolume(std::string_view bus, float volume) {
    BusOf(bus).volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshBus(bus);
}

float AudioMixer::BusVolume(std::string_view bus) const {
    return BusOf(bus).volume;
}

void AudioMixer::MuteBus(std::string_view bus) {
    BusOf(bus).muted = true;
    RefreshBus(bus);
}

void AudioMixer::UnmuteBus(std::string_view bus) {
    BusOf(bus).muted = false;
    RefreshBus(bus);
}

bool AudioMixer::IsBusMuted(std::string_view bus) const {
    return BusOf(bus).muted;
}

void AudioMixer::StopBus(std::string_view bus) {
    BusOf(bus);  // validates the name
    for (auto& [name, group] : _groups)
        if (group.spec->bus == bus) StopVoices(group);
}

AudioMixer::Group* AudioMixer::GroupOf(std::string_view group) {
    auto it = _groups.find(std::string(group));
    if (it != _groups.end()) return &it->second;
    WarnMissing(group);
    return nullptr;
}

// Unlike the other overload this one does not warn, since noting a warned name would change the
// mixer.
const AudioMixer::Group* AudioMixer::GroupOf(std::string_view group) const {
    auto it = _groups.find(std::string(group));
    return it != _groups.end() ? &it->second : nullptr;
}

bool AudioMixer::PlaySound(std::string_view name, float volume) {
    Group* group = GroupOf(name);
    if (!group) return false;
    // Finished voices must go first, or they would count towards the limit. With a limit of 2 and
    // two voices still playing, the loop below stops one, and the new voice brings the count back
    // to 2.
    Prune(*group);
    // At the group's voice limit the oldest voice makes room, so a replayed sound starts afresh.
    while (static_cast<int>(group->voices.size()) >= group->spec->voices) {
        _backend->Stop(group->voices.front().handle);
        group->voices.erase(group->voices.begin());
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    const VoiceHandle handle = _backend->Start(*group->spec, GainOf(*group, volume));
    if (handle == NO_VOICE) return false;
    // Stores the play volume, not the final gain, so the gain can be worked out again later: 0.5
    // with group volume 0.8 and bus volume 0.5 plays at 0.2, and at 0.4 once the bus goes to 1.
    group->voices.push_back({handle, volume});
    return true;
}

void AudioMixer::StopAllOfSound(std::string_view name) {
    if (Group* group = GroupOf(name)) StopVoices(*group);
}

void AudioMixer::MuteGroup(std::string_view name) {
    if (Group* group = GroupOf(name)) {
        group->muted = true;
        RefreshGains(*group);
    }
}

void AudioMixer::UnmuteGroup(std::string_view name) {
    if (Group* group = GroupOf(name)) {
        group->muted = false;
        RefreshGains(*group);
    }
}

bool AudioMixer::IsGroupMuted(std::string_view name) const {
    const Group* group = GroupOf(name);
    return group && group->muted;
}

bool AudioMixer::IsSoundGroupPlaying(std::string_view name) {
    return PlayingVoiceCount(name) > 0;
}

// Looks the name up directly instead of through GroupOf, so asking about an unknown group gives 0
// without a warning.
int AudioMixer::PlayingVoiceCount(std::string_view name) {
    auto it = _groups.find(std::string(name));
    if (it == _groups.end()) return 0;
    Prune(it->second);
    return static_cast<int>(it->second.voices.size());
}

void AudioMixer::StopEverything() {
    for (auto& [name, group] : _groups) StopVoices(group);
}

// A mute only brings the gain to 0; the voice keeps running, so after unmuting it is heard from
// wherever it has got to, not from its start.
float AudioMixer::GainOf(const Group& group, float volume) const {
    const Bus& bus = BusOf(group.spec->bus);
    if (group.muted || bus.muted) return 0.0f;
    return volume * group.spec->volume * bus.volume;
}

void AudioMixer::Prune(Group& group) {
    std::erase_if(group.voices, [this](const Voice& v) {
        if (_backend->IsPlaying(v.handle)) return false;
        _backend->Stop(v.handle);  // lets the backend forget the finished voice
        return true;
    });
}

void AudioMixer::StopVoices(Group& group) {
    for (const Voice& v : group.voices) _backend->Stop(v.handle);
    group.voices.clear();
}

void AudioMixer::RefreshGains(Group& group) {
    // Leaves only voices that still play, so no gain is sent for a finished one.
    Prune(group);
    for (const Voice& v : group.voices) _backend->SetGain(v.handle, GainOf(group, v.volume));
}

void AudioMixer::RefreshBus(std::string_view bus) {
    const Bus& state = BusOf(bus);
    // The backend hears of the bus before its voices' gains change, so a recorded log shows the
    // cause ahead of its effects.
    _backend->OnBusChanged(bus, state.volume, state.muted);
    for (auto& [name, group] : _groups)
        if (group.spec->bus == bus) RefreshGains(group);
}

void AudioMixer::WarnMissing(std::string_view group) {
    // The insertion succeeds only the first time a name is seen, which limits the warning to one
    // per name.
    if (_warnedMissing.emplace(group).second)
        PlatformLog::Warning("Audio: no sound group named \"" + std::string(group) + "\"");
}

}  // namespace platform
