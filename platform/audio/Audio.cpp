/*
 * Keeps one mixer per thread together with the bus volumes last asked for. A volume goes to the
 * mixer when there is one and is also stored, so that a mixer installed later, or in place of
 * another, starts at the same levels. Uninstalling drops only the mixer; the thread reset drops
 * the volumes too.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

struct AudioState {
    std::unique_ptr<AudioMixer> mixer;
    std::map<std::string, float, std::less<>> busVolumes;  // the last volume set per bus
};

AudioState& State() {
    thread_local AudioState state;
    return state;
}

}  // namespace

AudioMixer* Audio::Current() {
    return State().mixer.get();
}

AudioMixer& Audio::Install(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer) throw std::invalid_argument("Audio::Install needs a mixer");
    AudioState& s = State();
    s.mixer = std::move(mixer);
    for (const auto& [bus, volume] : s.busVolumes) {
        if (s.mixer->HasBus(bus))
            s.mixer->SetBusVolume(bus, volume);
        else
            PlatformLog::Warning("Audio: a volume was set for the bus \"" + bus +
                                 "\", which the mixer lacks");
    }
    return *s.mixer;
}

void Audio::Uninstall() {
    State().mixer.reset();
}

namespace {
void ResetAudio() {
    State().mixer.reset();
    State().busVolumes.clear();
}

const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Audio", ResetAudio};
}  // namespace

void Audio::SetBusVolume(std::string_view bus, float volume) {
    AudioState& s = State();
    volume = std::clamp(volume, 0.0f, 1.0f);
    // The mixer goes first because it throws for an unknown bus, which keeps that name out of the
    // stored volumes. Without a mixer the name is checked only at Install.
    if (s.mixer) s.mixer->SetBusVolume(bus, volume);
    s.busVolumes.insert_or_assign(std::string(bus), volume);
}

}  // namespace platform
