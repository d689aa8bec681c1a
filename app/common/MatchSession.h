#pragma once
// One match on the calling thread's main loop, as both front ends run it: the UI system and its
// event system, the input queue and module (the window pushes its events into the queue, a bot
// taps through a scripted finger), a root canvas of 1080 x 1920 reference units, the match host,
// the bot and the event log. The loop and the thread's services (see PrepareMatchThread) belong
// to the caller; the caller ticks the loop and calls AfterFrame after every frame.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/AppOptions.h"
#include "app/common/EventLogWriter.h"
#include "app/common/MatchCounter.h"
#include "app/common/MatchDigests.h"
#include "app/common/MatchOutcome.h"
#include "game/core/InGame_MatchObserver.h"
#include "game/play/result/InGame_ResultObserver.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Subscription.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/Node.h"

class MatchHost;
namespace platform {
class IInputSource;
class InputModule;
class ScriptedInput;
class UiSystem;
}  // namespace platform
namespace bots {
class Bot;
class HostBotView;
class ScriptedBotActions;
}  // namespace bots

namespace app {

class EventLogRecorder;

struct SessionSetup {
    uint64_t seed = 1;
    GameParamList params;
    std::string bot;  // empty: nobody but the front end's own input plays
    uint64_t botSeed = 0;
    // True: the first-time tutorial counts as seen; false: the stored flag decides.
    bool tutorialDone = true;
    EventLogWriter* events = nullptr;
    // Who the receipt names as the player; empty: the bot's name, or "you" without a bot.
    std::string player;
    // Another input source beside the bot's finger (a replay's recorded events).
    platform::IInputSource* extraInput = nullptr;
    // True: the match counts as over once the platform has taken the score (a headless run needs
    // nothing after it). False: only once control went back to the platform, so that a person
    // keeps the result panel until its submit button or its countdown (the window).
    bool overAtSubmission = true;
};

// The per-thread services a match starts from: every registered service reset (see
// platform/core/ThreadServices.h), then the device store (the data folder's, or a fresh one in
// memory when none is given). The session itself reads the term tables.
void PrepareMatchThread(const std::optional<std::filesystem::path>& dataFolder);

class MatchSession final : public InGame_MatchObserver, public InGame_ResultObserver {
public:
    MatchSession(platform::MainLoop& loop, SessionSetup setup);
    ~MatchSession() override;
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    // Launches the platform's lobby and starts the match; the game page opens at once.
    void Start();
    // After every frame: the bot looks at the screen and queues its taps for the next frame.
    void AfterFrame();

    // Control went back to the platform after the match (submitted, or the platform's own
    // results after the submissions failed), or the result opened without submitting anything.
    bool IsOver() const;
    bool HasPlayed() const { return _playGameTime.has_value(); }
    // Game seconds since the first Play; NaN before it.
    double SincePlay() const;
    MatchOutcome Outcome() const;

    platform::InputQueue& Queue() { return _queue; }
    platform::Node& Root() { return *_root; }
    MatchHost& Host() { return *_host; }
    const std::vector<int32_t>& Balls() const { return _balls; }

private:
    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& info) override;
    void OnState(const InGame_EventTime& t, TQ::eInGameStatus status) override;
    void OnBall(const InGame_EventTime& t, int32_t number, bool replaced) override;
    void OnMark(const InGame_EventTime& t, const InGame_MarkEvent& mark) override;
    void OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& wrong) override;
    void OnBingo(const InGame_EventTime& t, int32_t card, int32_t lines, bool covered) override;
    void OnBingoPoints(const InGame_EventTime& t, int32_t card, int32_t points, int32_t score) override;
    void OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& wrong) override;
    void OnFever(const InGame_EventTime& t) override;
    void OnTimeAdd(const InGame_EventTime& t, float seconds) override;
    void OnItemGrant(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override;
    void OnItemUse(const InGame_EventTime& t, int32_t slot, Game_Enum::eItemType item) override;
    void OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) override;
    void OnResult(const InGame_EventTime& t, const FinalScore& score) override;
    void OnSubmit(int32_t attempt, bool ok) override;
    void OnFallback() override;
    // The input log and the state digests (only while an event log is written).
    void OnInput(const platform::InputEvent& event);
    void OnAppPause(bool paused);
    void HashIfDue();

    platform::MainLoop& _loop;
    SessionSetup _setup;
    std::unique_ptr<platform::UiSystem> _ui;
    platform::InputQueue _queue;
    std::unique_ptr<platform::InputModule> _input;
    std::unique_ptr<platform::ScriptedInput> _finger;
    platform::NodePtr _root;
    std::unique_ptr<MatchHost> _host;
    std::unique_ptr<EventLogRecorder> _recorder;
    MatchCounter _counter;
    std::unique_ptr<bots::HostBotView> _view;
    std::unique_ptr<bots::ScriptedBotActions> _actions;
    std::unique_ptr<bots::Bot> _bot;
    platform::Subscription _appPause;
    SecondClock _hashClock;
    PlayMark _playMark;

    bool _started = false;
    std::optional<double> _playGameTime;
    std::vector<int32_t> _balls;
    std::string _endReason;
    std::optional<FinalScore> _result;
};

}  // namespace app
