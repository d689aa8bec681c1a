#pragma once
// The game's way to music and sound effects: a static facade over the thread's mixer. A guarded
// call does nothing while no mixer is installed or the helper is switched off (IsActive), and the
// music or effect calls also need their own switch (IsBgmActive, IsFxActive).
#include <string>
#include <string_view>

#include "game/services/feedback/AudioTypes.h"

namespace Helper {

class AudioHelper {
public:
    static void Play(Fx fx);
    static void PlayToStringName(std::string_view name);
    static void Play(Bgm bgm);
    static void Stop(Bgm bgm);
    static void Stop(Fx fx);
    static void StopToStringCombine(std::string_view name);
    static void StopBus(Bus bus);
    static void StopBusAll();
    static void MuteBus(Bus bus);
    static void UnmuteBus(Bus bus);
    static void MuteAll();
    static void UnmuteAll();
    static void Mute(Bgm bgm);
    static void Unmute(Bgm bgm);
    static void Mute(Fx fx);
    static void Unmute(Fx fx);
    static void SetBgmVolume(float volume);
    static void SetFxVolume(float volume);

    static bool IsActive();
    static void SetIsActive(bool active);
    static bool IsBgmActive();
    static void SetIsBgmActive(bool active);
    static bool IsFxActive();
    static void SetIsFxActive(bool active);

    static void SetLastPlayedBgm(Bgm bgm);
    static Bgm LastPlayedBgm();
    static bool IsPlayingSound(std::string_view name);

    static void PlayUiButtonSound();
    // Ball calls are the groups "01" to "75": the shown number, at least two digits.
    static void PlayBingoBallSound(int number);
    static void StopBingoBallSound();

    // The name of the last ball call.
    static const std::string& strBingoBall();

private:
    static bool Guarded();
};

}  // namespace Helper
