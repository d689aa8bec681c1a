// The ball feed on the match's time: a drawn ball grows in and starts its timer, leaves the row
// after five newer balls, pays its speed bonus once; the lock holds every timer.
#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"

#include <algorithm>

void InGame_MatchCore::Step(float deltaTime) {
    PlayStep(deltaTime);
    FeedStep(deltaTime);
    ItemStep(deltaTime);
}

void InGame_MatchCore::FeedBall(int32_t number) {
    const std::optional<int32_t> leaving = feed.Add(number, data->BINGO_BALL_TIME.Get());
    AfterAnimation(Game_Constant::BINGO_BALL_SHOW_ANI_TIME, [this, number] {
        if (!feed.GrowIn(number, nowStatus == eInGameStatus::Play, data->BINGO_BALL_TIME.Get())) return;
        if (_listener != nullptr) _listener->OnBallTimerStarted(number);
    });
    if (leaving) AfterAnimation(InGame_BallFeed::STEP_TIME, [this, n = *leaving] { feed.Remove(n); });
}

SpeedBonus InGame_MatchCore::PaySpeedBonus(int32_t number) {
    const std::optional<SpeedBonus> paid = data != nullptr ? feed.PayBonus(number, *data) : std::nullopt;
    const SpeedBonus speed = paid.value_or(SpeedBonus{});
    if (paid && _listener != nullptr) _listener->OnBallPaid(number, speed.type);
    OnSpeedBonus(speed);
    AddItemGauge(TQ_Score::GaugeGainForSpeedType(speed.type));
    return speed;
}

void InGame_MatchCore::SetBallTimersFlow(bool flow) {
    feed.SetFlow(flow);
}

void InGame_MatchCore::SetBallLock(bool on) {
    feed.SetLock(on);
    if (_listener != nullptr) _listener->OnBallLock(on);
}

void InGame_MatchCore::FeedStep(float deltaTime) {
    if (feed.Step(deltaTime, isItemUsing) && _listener != nullptr) _listener->OnBallLock(false);
}

void InGame_MatchCore::AfterAnimation(double seconds, std::function<void()> work) {
    _animations.push_back({0.0, seconds, std::move(work)});
    if (_drivenAnimations || _animationPhase.IsActive()) return;
    _animationPhase =
        platform::MainLoop::Current().Add(platform::FramePhase::Tween, [this] { AnimationStep(); });
}

namespace {
constexpr double ANIMATION_TIME_EPSILON = 1e-7;

// The frame whose count first reaches `length` (as AnimationStep compares), `limit` when none.
long DueFrame(double elapsed, double length, long frame, long limit, const platform::TrackPoint* track) {
    for (long g = frame + 1; g < limit; ++g) {
        elapsed += track[g].delta;
        if (!(elapsed < length - ANIMATION_TIME_EPSILON)) return g;
    }
    return limit;
}
}  // namespace

long InGame_MatchCore::NextAnimationFrame(long frame, long limit, const platform::TrackPoint* track) const {
    long next = limit;
    if (_startElapsed) {
        if (_startDueFrame <= frame)
            _startDueFrame =
                DueFrame(*_startElapsed, static_cast<double>(START_ANI_TIME), frame, limit, track);
        next = std::min(next, _startDueFrame);
    }
    for (const Animation& a : _animations) {
        // A count that found no end before an earlier limit looks again.
        if (a.dueFrame <= frame) a.dueFrame = DueFrame(a.elapsed, a.length, frame, limit, track);
        next = std::min(next, a.dueFrame);
    }
    return next;
}

void InGame_MatchCore::CountAnimationFrames(long from, long to, const platform::TrackPoint* track) {
    if (_startElapsed) {
        double elapsed = *_startElapsed;
        for (long g = from + 1; g <= to; ++g) elapsed += track[g].delta;
        _startElapsed = elapsed;
    }
    for (Animation& a : _animations)
        for (long g = from + 1; g <= to; ++g) a.elapsed += track[g].delta;
}

void InGame_MatchCore::AnimationStep() {
    const double dt = platform::Time::State().deltaTime;
    const uint64_t game = *_game;
    // What the work queues starts counting on the next frame: only the entries there now move.
    const size_t count = _animations.size();
    bool done = false;
    for (size_t k = 0; k < count; ++k) {
        Animation& a = _animations[k];
        a.elapsed += dt;
        if (a.elapsed < a.length - ANIMATION_TIME_EPSILON) continue;
        std::function<void()> work = std::move(a.work);
        a.work = nullptr;
        done = true;
        work();
        if (*_game != game) return;  // a new game dropped the rest
    }
    if (done) std::erase_if(_animations, [](const Animation& a) { return !a.work; });
}
