/*
 * Routes haptic requests to one backend per thread and drops presets and patterns while the switch
 * is off. Backend and switch live together in a thread-local state built on first use, so what one
 * thread installs or switches is not seen by another.
 */
#include "platform/haptics/Haptics.h"

#include <stdexcept>

#include "platform/core/ThreadServices.h"
#include "platform/haptics/NullHapticsBackend.h"

namespace platform {
namespace {

struct HapticsState {
    // Starts non-null, and Install refuses null, so the calls below use the backend without a
    // check.
    std::unique_ptr<HapticsBackend> backend = std::make_unique<NullHapticsBackend>();
    bool active = true;
};

HapticsState& State() {
    thread_local HapticsState state;
    return state;
}

}  // namespace

void Haptics::Install(std::unique_ptr<HapticsBackend> backend) {
    if (!backend) throw std::invalid_argument("Haptics::Install needs a backend");
    State().backend = std::move(backend);
}

HapticsBackend& Haptics::Backend() {
    return *State().backend;
}

namespace {
// The reset assigns a fresh state, which destroys the installed backend and switches haptics back
// on.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Haptics",
                                              [] { State() = HapticsState{}; }};
}  // namespace

void Haptics::SetHapticsActive(bool active) {
    HapticsState& s = State();
    // Only the change from on to off sends a Stop; switching off twice sends one.
    if (s.active && !active) s.backend->Stop();
    s.active = active;
}

bool Haptics::HapticsActive() {
    return State().active;
}

void Haptics::Haptic(HapticTypes type) {
    if (State().active && type != HapticTypes::None) State().backend->PlayPreset(type);
}

void Haptics::AdvancedHapticPattern(const HapticPattern& pattern) {
    if (State().active) State().backend->PlayPattern(pattern);
}

// Unlike the requests above, a stop goes through even while haptics are off.
void Haptics::StopAllHaptics() {
    State().backend->Stop();
}

}  // namespace platform
