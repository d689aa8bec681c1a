#pragma once
// The thread's mixer, engine style: installed once by the front end, reached from anywhere.
// Bus volumes set while no mixer is installed are kept and handed to the next mixer installed, so
// settings applied early in start-up are not lost.
#include <memory>
#include <string_view>

#include "platform/audio/AudioMixer.h"

namespace platform {

class Audio {
public:
    // The installed mixer, or null.
    static AudioMixer* Current();
    static AudioMixer& Install(std::unique_ptr<AudioMixer> mixer);
    static void Uninstall();

    // Works with or without a mixer; with one, the same as its SetBusVolume.
    static void SetBusVolume(std::string_view bus, float volume);
};

}  // namespace platform
