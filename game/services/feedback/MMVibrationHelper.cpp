/*
 * Turns moments of the game into haptic calls: simple ones send one fixed HapticTypes value,
 * authored ones fetch a preset by name and send it as a platform pattern. Two timers add up frame
 * time to pulse while something is held, and a cancellable coroutine repeats the hooking rhythm.
 * The pattern set must be supplied before an authored pattern is played, and a random source
 * before the hooking wait starts; otherwise those calls throw std::logic_error.
 */
#include "game/services/feedback/MMVibrationHelper.h"

#include <stdexcept>

#include "platform/core/Awaitables.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"

namespace Helper {

using platform::Haptics;
using platform::HapticTypes;

// NAMES is indexed by the enum's value, so its order must follow Pattern, and the strings must
// match the preset names in the pattern set. The cast to size_t makes a negative value huge, so
// one check covers both ends.
std::string_view ToString(MMVibrationHelper::Pattern pattern) {
    static constexpr std::string_view NAMES[] = {"Dice",     "Drums",  "GameOver", "HeartBeats", "Laser",
                                                 "PowerOff", "Reload", "Teleport", "Carillon"};
    const auto i = static_cast<size_t>(pattern);
    if (i >= std::size(NAMES)) throw std::out_of_range("no MMVibrationHelper::Pattern " + std::to_string(i));
    return NAMES[i];
}

MMVibrationHelper::MMVibrationHelper(std::shared_ptr<const MMVibrationPatternSet> patternSet,
                                     RandomRange randomRange)
    : _patternSet(std::move(patternSet)), _randomRange(std::move(randomRange)) {}

// The hooking coroutine uses this object after each wait, so it is cancelled before the members
// go.
MMVibrationHelper::~MMVibrationHelper() {
    StopHookingWaiting();
}

// The pattern set is required and the random source optional: when the container binds no
// RandomRange, one given earlier stays in use. On a missing pattern set the old one has already
// been dropped when this throws.
void MMVibrationHelper::Inject(platform::DiContainer& container) {
    _patternSet = container.TryResolve<MMVibrationPatternSet>();
    if (!_patternSet)
        throw std::runtime_error("MMVibrationHelper: the container binds no MMVibrationPatternSet");
    if (auto range = container.TryResolve<RandomRange>()) _randomRange = *range;
}

void MMVibrationHelper::SetActive(bool active) {
    Haptics::SetHapticsActive(active);
}
void MMVibrationHelper::SetActivePlay() {
    Haptics::Haptic(HapticTypes::Success);
}
void MMVibrationHelper::WrongDaub() {
    Haptics::Haptic(HapticTypes::MediumImpact);
}
void MMVibrationHelper::WrongBingo() {
    Haptics::Haptic(HapticTypes::HeavyImpact);
}
void MMVibrationHelper::WarningRemainTime10() {
    Haptics::Haptic(HapticTypes::Failure);
}
void MMVibrationHelper::WarningRemainTimeCount() {
    Haptics::Haptic(HapticTypes::Failure);
}
void MMVibrationHelper::PlayPopup() {
    Haptics::Haptic(HapticTypes::Success);
}

void MMVibrationHelper::ReelPressed() {
    _reelingDuration += platform::Time::deltaTime();
    if (_reelingDuration > ReelingTime) {
        // Subtracting the interval instead of zeroing keeps the remainder, so the rhythm does not
        // drift: 0.48 s plus a 0.05 s frame gives 0.53, one pulse, and 0.03 carried over. A single
        // call pulses at most once, even after a long frame.
        _reelingDuration -= ReelingTime;
        Haptics::Haptic(HapticTypes::RigidImpact);
    }
}

// Drops the partial interval, so the next hold waits a full ReelingTime before its first pulse.
void MMVibrationHelper::ReelRelease() {
    _reelingDuration = 0;
}

// Must be called every frame of the contact, not just the first, since it adds one frame's time
// per call; it pulses like ReelPressed, with CollisionTime as the interval.
void MMVibrationHelper::CollisionEnter() {
    _collisionDuration += platform::Time::deltaTime();
    if (_collisionDuration > CollisionTime) {
        _collisionDuration -= CollisionTime;
        Haptics::Haptic(HapticTypes::HeavyImpact);
    }
}

void MMVibrationHelper::CollisionExit() {
    _collisionDuration = 0;
}

void MMVibrationHelper::PlayHookingWaiting() {
    // Checked before the running loop is stopped, so a throw here leaves that loop as it was.
    // After that, stopping first keeps two loops from overlapping.
    if (!_randomRange) throw std::logic_error("MMVibrationHelper: no random source for the hooking waits");
    StopHookingWaiting();
    _hooking.emplace();
    HookingRoutine(_hooking->Token()).Forget();
}

// Does nothing when no loop runs, so it may be called repeatedly. Emptying _hooking is also what
// makes IsHookingWaiting() false.
void MMVibrationHelper::StopHookingWaiting() {
    if (!_hooking) return;
    _hooking->Cancel();
    _hooking.reset();
}

// The upper bound is exclusive, so 301 allows 300; a draw of 250 becomes 0.25 seconds.
double MMVibrationHelper::HookingWait() {
    return _randomRange(200, 301) / 1000.0;
}

// A cancelled wait throws, so nothing after it touches this helper once it is stopped or gone.
platform::Task<void> MMVibrationHelper::HookingRoutine(platform::CancellationToken token) {
    for (;;) {
        Haptics::Haptic(HapticTypes::SoftImpact);
        co_await platform::Delay(HookingWait(), token);
        Haptics::Haptic(HapticTypes::SoftImpact);
        co_await platform::Delay(HookingWait(), token);
        Haptics::Haptic(HapticTypes::Failure);
        co_await platform::Delay(HookingWait(), token);
    }
}

void MMVibrationHelper::PlayCasting() {
    PlayAHAP(Pattern::Carillon);
}
void MMVibrationHelper::PlayHooking() {
    PlayAHAP(Pattern::Dice);
}
void MMVibrationHelper::LandingEnter() {
    PlayAHAP(Pattern::PowerOff);
}
void MMVibrationHelper::LandingJump() {
    PlayAHAP(Pattern::Dice);
}
void MMVibrationHelper::PlayFishTouch() {
    PlayAHAP(Pattern::Teleport);
}

// The spring pattern is a field of its own, not a named preset, so this bypasses PlayAHAP. The two
// wobble arrays pair up by index and must keep equal lengths.
void MMVibrationHelper::CutLine() {
    if (!_patternSet) throw std::logic_error("MMVibrationHelper: no pattern set (not injected)");
    platform::HapticPattern pattern;
    pattern.ahap = _patternSet->SpringAHAPFile;
    pattern.android.timings.assign(_wobbleAndroidPattern.begin(), _wobbleAndroidPattern.end());
    pattern.android.amplitudes.assign(_wobbleAndroidAmplitude.begin(), _wobbleAndroidAmplitude.end());
    pattern.fallback = HapticTypes::LightImpact;
    Haptics::AdvancedHapticPattern(pattern);
}

void MMVibrationHelper::Reset() {
    _reelingDuration = 0;
}

// A name the set does not hold plays nothing; GetPreset has already logged the warning.
void MMVibrationHelper::PlayAHAP(Pattern which) {
    if (!_patternSet) throw std::logic_error("MMVibrationHelper: no pattern set (not injected)");
    const PresetItem* preset = _patternSet->GetPreset(ToString(which));
    if (!preset) return;
    platform::HapticPattern pattern;
    pattern.ahap = preset->AHAPFile;
    // The waveforms are copied because the set is shared and const; the repeat values are set on
    // the copies.
    pattern.android = preset->WaveFormAsset;
    pattern.android.repeat = -1;
    pattern.rumble = preset->RumbleWaveFormAsset;
    pattern.rumble.repeat = -1;
    pattern.fallback = HapticTypes::LightImpact;
    Haptics::AdvancedHapticPattern(pattern);
}

}  // namespace Helper
