#include "app/common/CoreMatch.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app/common/CoreBotScreen.h"
#include "app/common/EventLogRecorder.h"
#include "app/common/MatchCounter.h"
#include "app/common/MatchDigests.h"
#include "game/bots/Bot.h"
#include "game/core/InGame_CoreCardHost.h"
#include "game/core/InGame_MatchCore.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Pcg32.h"
#include "platform/core/Time.h"
#include "platform/tournament/TournamentLobby.h"

namespace app {
namespace {

// The first frame after `frame` (up to `last`) at which `reached`, true from some frame on, holds;
// `last` + 1 when none.
template <typename Reached>
long FirstFrame(long frame, long last, const platform::TrackPoint* track, Reached reached) {
    long lo = frame + 1;
    long hi = last + 1;
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (reached(track[mid])) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// What the outcome needs from the match, and every event passed on to the log.
class CoreObserver final : public InGame_MatchObserver {
public:
    CoreObserver(EventLogRecorder* log, const InGame_MatchCore& core, std::string player,
                 CoreBotScreen* screen)
        : _log(log), _core(core), _player(std::move(player)), _screen(screen) {}
    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& i) override {
        Pass(&InGame_MatchObserver::OnMatch, t, i);
        if (_log != nullptr) _log->OnReceipt(t, MakeReceipt(_core, _player));
    }
    void OnState(const InGame_EventTime& t, TQ::eInGameStatus s) override {
        if (s == TQ::eInGameStatus::Play && !_playGameTime) {
            _playGameTime = t.gameTime;
            _playMark = PlayMark::Now();
        }
        Pass(&InGame_MatchObserver::OnState, t, s);
    }
    double SincePlay(double now) const {
        return _playGameTime ? now - *_playGameTime : std::numeric_limits<double>::quiet_NaN();
    }
    void OnBall(const InGame_EventTime& t, int32_t n, bool r) override {
        if (_screen != nullptr) _screen->OnBall(n);
        Pass(&InGame_MatchObserver::OnBall, t, n, r);
    }
    void OnMark(const InGame_EventTime& t, const InGame_MarkEvent& m) override {
        Pass(&InGame_MatchObserver::OnMark, t, m);
    }
    void OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& w) override {
        Pass(&InGame_MatchObserver::OnWrongMark, t, w);
    }
    void OnBingo(const InGame_EventTime& t, int32_t c, int32_t l, bool v) override {
        Pass(&InGame_MatchObserver::OnBingo, t, c, l, v);
    }
    void OnBingoPoints(const InGame_EventTime& t, int32_t c, int32_t p, int32_t s) override {
        Pass(&InGame_MatchObserver::OnBingoPoints, t, c, p, s);
    }
    void OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& w) override {
        Pass(&InGame_MatchObserver::OnWrongBingo, t, w);
    }
    void OnFever(const InGame_EventTime& t) override { Pass(&InGame_MatchObserver::OnFever, t); }
    void OnTimeAdd(const InGame_EventTime& t, float s) override {
        Pass(&InGame_MatchObserver::OnTimeAdd, t, s);
    }
    void OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override {
        Pass(&InGame_MatchObserver::OnItemGrant, t, slot, item);
    }
    void OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override {
        Pass(&InGame_MatchObserver::OnItemUse, t, slot, item);
    }
    void OnEnd(const InGame_EventTime& t, InGame_EndReason r, float remain) override {
        endReason = std::string(ToName(r));
        Pass(&InGame_MatchObserver::OnEnd, t, r, remain);
    }
    void OnResult(const InGame_EventTime& t, const FinalScore& s) override {
        result = s;
        Pass(&InGame_MatchObserver::OnResult, t, s);
        if (_log == nullptr) return;
        _log->OnBalls(_core.GetDrawnBalls());
        _log->OnHash(MakeHash(_core, nullptr, _playMark, true));
    }
    // After every frame: the state digest once a second of play.
    void AfterFrame(double sincePlay) {
        if (_log != nullptr && !result && _clock.Due(sincePlay))
            _log->OnHash(MakeHash(_core, nullptr, _playMark, false));
    }

    // The first frame after `frame` (up to `last`) whose digest would be due, `last` + 1 when none.
    long NextDigestFrame(long frame, long last, const platform::TrackPoint* track) const {
        if (_log == nullptr || result || !_playGameTime) return last + 1;
        const double play = *_playGameTime;
        return FirstFrame(frame, last, track,
                          [&](const platform::TrackPoint& p) { return _clock.WouldBeDue(p.time - play); });
    }

    const MatchCounts& Counts() const { return _counter.Counts(); }

    std::string endReason;
    std::optional<FinalScore> result;

private:
    template <typename... A, typename... B>
    void Pass(void (InGame_MatchObserver::*hook)(A...), const B&... args) {
        (_counter.*hook)(args...);
        if (_log != nullptr) (_log->*hook)(args...);
    }
    MatchCounter _counter;
    EventLogRecorder* _log;
    const InGame_MatchCore& _core;
    std::string _player;
    CoreBotScreen* _screen;
    SecondClock _clock;
    std::optional<double> _playGameTime;
    PlayMark _playMark;
};

// Whether the bot can do anything on this frame (it said when it would next act).
bool WakesUp(const bots::BotWake& wake, const CoreBotScreen& screen) {
    return wake.everyFrame || screen.Version() != wake.version ||
           (screen.RemainTime() > wake.remainLimit) != wake.remainAbove ||
           screen.RealTime() >= wake.realTime || screen.Frame() >= wake.frame;
}

// Jumps over the frames after the loop's last one in which nothing but quiet fixed steps (and the
// marker's glide) would happen: no tap goes down or up, no scheduled call or animation comes due,
// no digest is due and the bot would not wake. The core runs their steps as quiet steps (stopping
// where the time left crosses the bot's limit). Returns how many steps of the frame after the
// jump have already run (the core found one not quiet in it).
long JumpQuietFrames(platform::HeadlessLoop& headless, InGame_MatchCore& core, CoreBotScreen& screen,
                     const CoreObserver& observer, const bots::BotWake& wake, long lastFrame) {
    platform::MainLoop& loop = headless.Loop();
    const long frame = loop.GetTime().frameCount;
    const platform::Scheduler& scheduler = loop.GetScheduler();
    if (wake.everyFrame || scheduler.HasPostsOrConditions()) return 0;
    // A few thousand frames at a time: the table grows only as far as matches go.
    long last = std::min({lastFrame, frame + 4096, platform::HeadlessTrack::MAX_FRAMES});
    last = std::min({last, screen.NextTapFrame(frame) - 1, wake.frame - 1});
    if (last <= frame || !headless.OnTrack()) return 0;
    platform::HeadlessTrack::At(last);
    const platform::TrackPoint* track = &platform::HeadlessTrack::At(0);
    // The animations' ends first (each counted once): the searches below then span fewer frames.
    last = std::min(last, core.NextAnimationFrame(frame, last + 1, track) - 1);
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    const double gameDue = scheduler.NextDue(platform::TimeKind::Game);
    if (gameDue < NEVER)
        last = std::min(last, FirstFrame(frame, last, track, [gameDue](const platform::TrackPoint& p) {
                                  return platform::Scheduler::IsDue(gameDue, p.time);
                              }) - 1);
    const double realDue = scheduler.NextDue(platform::TimeKind::Real);
    if (realDue < NEVER)
        last = std::min(last, FirstFrame(frame, last, track, [realDue](const platform::TrackPoint& p) {
                                  return platform::Scheduler::IsDue(realDue, p.unscaledTime);
                              }) - 1);
    last = std::min(last, observer.NextDigestFrame(frame, last, track) - 1);
    if (wake.realTime < NEVER)
        last = std::min(last, FirstFrame(frame, last, track, [&screen, &wake](const platform::TrackPoint& p) {
                                  return screen.RealTimeAt(p.unscaledTime) >= wake.realTime;
                              }) - 1);
    if (last <= frame) return 0;
    // The fixed steps of the frames up to `last`, as far as they are quiet.
    const long stepsBefore = track[frame].fixedSteps;
    const auto count = static_cast<int32_t>(track[last].fixedSteps - stepsBefore);
    const float remainStop = wake.remainAbove ? wake.remainLimit : -std::numeric_limits<float>::infinity();
    const int32_t quiet =
        core.QuietSteps(count, static_cast<float>(loop.GetTime().fixedDeltaTime), remainStop);
    long ran = 0;
    if (quiet < count) {
        // The frame holding the first step that is not quiet runs in full, less the steps run here.
        const long busy = FirstFrame(
            frame, last, track,
            [done = stepsBefore + quiet](const platform::TrackPoint& p) { return p.fixedSteps > done; });
        last = busy - 1;
        ran = stepsBefore + quiet - track[last].fixedSteps;
    }
    if (last > frame) {
        core.CountAnimationFrames(frame, last, track);
        screen.GlideFrames(frame, last, track);
        headless.JumpTo(last);
    }
    return ran;
}

}  // namespace

bool PlaysOnCore(const std::string& bot) {
    return bot == "idle" || bot == "perfect" || bot == "human";
}

MatchOutcome PlayCoreMatch(const HeadlessMatchSetup& setup) {
    const SessionSetup& session = setup.session;
    if (!PlaysOnCore(session.bot))
        throw std::invalid_argument("the bot " + session.bot + " cannot play on the core alone");
    PrepareMatchThread(setup.dataFolder);
    platform::HeadlessLoop headless;
    TQ_DataManager& data = TQ_DataManager::Instance();
    std::map<std::string, std::string> params;
    for (const auto& [name, value] : session.params) params[name] = value;
    data.ApplyGameParams(params);
    if (session.tutorialDone) TQ_DataManager::SetIsFirstTutorial(false);
    // The fifteen stream seeds come from the tournament's per-match source, as in a hosted match.
    TQ_Util::SetSeedSource([source = platform::Pcg32::FromSeed(
                                session.seed, platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE)](
                               int32_t min, int32_t max) mutable { return source.Range(min, max); });

    InGame_MatchCore core;
    // The loop runs no phases: this match drives its frames' work itself (see the loop below).
    core.DriveAnimations(true);
    InGame_CoreCardHost host(core);
    // The bot looks at the core as the screen would show it and taps through it.
    CoreBotScreen screen(core, headless.Loop());
    screen.PredictOn(&headless);
    const std::unique_ptr<bots::Bot> bot = bots::MakeBot(session.bot, session.botSeed);
    core.SetItemListener(&screen);
    core.ResetItems(CoreBotScreen::SLOT_COUNT);
    core.SetCannonTargetCount(InGame_BingoCard::CELL_COUNT);
    std::optional<EventLogRecorder> log;
    if (session.events != nullptr) log.emplace(*session.events, session.params, core.cards);
    CoreObserver observer(log ? &*log : nullptr, core, session.player.empty() ? session.bot : session.player,
                          &screen);
    core.SetObserver(&observer);
    core.SetMatchContext(session.seed, params);
    // A frame as the application's: the bot's taps in the input phase, the fixed steps, the
    // scheduler, then the animations (the marker's glide first, as its overlay was added first).
    const auto input = [&screen] { screen.DispatchInput(); };
    // A step with nothing due only moves the timers (the same arithmetic as the whole step).
    const platform::TimeState& time = headless.Loop().GetTime();
    long stepsRun = 0;  // steps of the next frame that a jump has run
    const auto step = [&core, &time, &stepsRun] {
        if (stepsRun > 0) {
            --stepsRun;
            return;
        }
        const auto dt = static_cast<float>(time.fixedDeltaTime);
        if (!core.QuietStep(dt)) core.Step(dt);
    };
    const auto animate = [&screen, &core] {
        screen.StepMarker();
        core.AnimationFrame();
    };
    const long limit = setup.stopAfterFrames.value_or(setup.maxFrames);
    long frames = 0;
    bots::BotWake wake;
    while (!observer.result && frames < limit) {
        // Frames with nothing to do but quiet steps are jumped over, up to the set-up's frame and
        // the limit's.
        const long lastJump =
            std::min(limit - 1, frames < HOSTED_SET_UP_FRAME ? HOSTED_SET_UP_FRAME - 1 : limit);
        stepsRun = JumpQuietFrames(headless, core, screen, observer, wake, lastJump);
        frames = time.frameCount;
        // A hosted match is set up in its HOSTED_SET_UP_FRAME-th frame, once the game scene has
        // loaded and the game page has been pushed; so is this one, so that the game's clock and
        // the bot's (real time since the match began) read what they read there.
        if (frames + 1 == HOSTED_SET_UP_FRAME)
            headless.Loop().GetScheduler().Post([&core, &host] { core.SetUpAlone(host); });
        headless.StepDriven(input, step, animate);
        ++frames;
        observer.AfterFrame(observer.SincePlay(headless.Loop().GetTime().time));
        if (WakesUp(wake, screen)) {
            bot->Act(screen, screen);
            wake = bot->Wake();
        }
    }
    if (log) log->Finish();
    TQ_Util::SetSeedSource(nullptr);
    MatchOutcome outcome;
    outcome.seed = session.seed;
    outcome.endReason = observer.endReason;
    outcome.frames = headless.Loop().GetTime().frameCount;
    outcome.ok = observer.result.has_value();
    if (observer.result) outcome.score = *observer.result;
    outcome.counts = observer.Counts();
    outcome.receipt = OutcomeReceipt(core, session.params);
    if (!outcome.ok) outcome.error = "the match never reached its result";
    if (!outcome.ok && !setup.stopAfterFrames && frames >= setup.maxFrames)
        outcome.error = "stuck: no end after " + std::to_string(frames) + " frames";
    return outcome;
}

}  // namespace app
