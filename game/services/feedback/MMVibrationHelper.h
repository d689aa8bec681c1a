#pragma once
// The game's haptic feedback: preset feedback for the game's moments, the authored patterns by
// name, and two hold-to-repeat feedbacks driven every frame. The haptics switch of the platform
// (SetActive) holds back everything.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/services/feedback/MMVibrationPatternSet.h"
#include "platform/core/Cancellation.h"
#include "platform/core/DiContainer.h"
#include "platform/core/Task.h"

namespace Helper {

class MMVibrationHelper {
public:
    enum class Pattern {
        Dice = 0,
        Drums = 1,
        GameOver = 2,
        HeartBeats = 3,
        Laser = 4,
        PowerOff = 5,
        Reload = 6,
        Teleport = 7,
        Carillon = 8
    };

    static constexpr float ReelingTime = 0.5f;    // seconds
    static constexpr float CollisionTime = 0.3f;  // seconds

    // A random integer in [min, max): the platform's shared random source.
    using RandomRange = std::function<int(int, int)>;

    MMVibrationHelper() = default;
    MMVibrationHelper(std::shared_ptr<const MMVibrationPatternSet> patternSet, RandomRange randomRange);
    ~MMVibrationHelper();
    MMVibrationHelper(const MMVibrationHelper&) = delete;
    MMVibrationHelper& operator=(const MMVibrationHelper&) = delete;

    // The project container binds the pattern set and may bind a RandomRange.
    void Inject(platform::DiContainer& container);
    void SetRandomRange(RandomRange randomRange) { _randomRange = std::move(randomRange); }

    void SetActive(bool active);
    void SetActivePlay();
    void WrongDaub();
    void WrongBingo();
    void WarningRemainTime10();
    void WarningRemainTimeCount();
    void PlayPopup();

    // Called every frame while held.
    void ReelPressed();
    void ReelRelease();
    void CollisionEnter();
    void CollisionExit();

    // Soft, soft, failure, and again, each after a wait of 200 to 300 ms, until stopped.
    void PlayHookingWaiting();
    void StopHookingWaiting();
    bool IsHookingWaiting() const { return _hooking.has_value(); }

    void PlayCasting();
    void PlayHooking();
    void LandingEnter();
    void LandingJump();
    void PlayFishTouch();
    void CutLine();
    void Reset();

    void PlayAHAP(Pattern pattern);

    float ReelingDuration() const { return _reelingDuration; }

private:
    platform::Task<void> HookingRoutine(platform::CancellationToken token);
    double HookingWait();

    std::shared_ptr<const MMVibrationPatternSet> _patternSet;
    float _reelingDuration = 0;
    float _collisionDuration = 0;
    std::array<int64_t, 4> _wobbleAndroidPattern{0, 40, 40, 80};
    std::array<int, 4> _wobbleAndroidAmplitude{0, 40, 0, 80};
    RandomRange _randomRange;
    std::optional<platform::CancellationTokenSource> _hooking;
};

std::string_view ToString(MMVibrationHelper::Pattern pattern);

}  // namespace Helper
