#pragma once
// The whole application on the calling thread's main loop, as a player meets it: the shell from
// its entry point (fade, title), the tournament platform's lobby, matches, results and back. The
// session makes what the shell needs before it (UI system, input, preference store, sounds,
// haptics, texts, the build record) and, when given a bot, drives the road with taps through the
// input queue: the title's start button, a tournament's play button, the match itself, the
// submission, and at last the lobby's leave button. Without a bot the front end's own input plays.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/MatchOutcome.h"
#include "game/core/InGame_MatchObserver.h"
#include "platform/core/MainLoop.h"
#include "platform/input/InputQueue.h"

class MatchHost;
namespace platform {
class AudioBackend;
class HapticsBackend;
class InputModule;
class Node;
class ScriptedInput;
class UiSystem;
}  // namespace platform
namespace Tarnok {
class ShellApplication;
}
namespace bots {
class Bot;
class HostBotView;
class ScriptedBotActions;
}  // namespace bots

namespace app {

// Where the bot stops the road, for pictures of it: it waits there (the match bot stops acting).
enum class eRoadStop { None, Title, Lobby, Match, Pause, Result, MoreGames };

struct RoadSetup {
    std::filesystem::path assetRoot;                  // empty: platform::Resources::AssetRoot()
    std::optional<std::filesystem::path> dataFolder;  // none: a fresh store in memory
    std::optional<std::string> serverUrl;             // none: the connector's authored setting
    uint64_t seed = 1;                                // the lobby's first match; then seed + 1, ...
    std::string bot;                                  // empty: nobody drives the road
    uint64_t botSeed = 0;
    int matches = 1;        // matches the bot plays before it leaves the lobby
    size_t tournament = 0;  // the lobby entry the bot picks
    eRoadStop stop = eRoadStop::None;
    double stopAt = 0;  // Match and Pause: game seconds since the match's first Play
    float scroll = 0;   // MoreGames: screen pixels the bot drags the list up (negative: down)
    // Bounds every request to the game server (0: none), so that a silent server can hold neither
    // the window nor a headless run that waits for its requests. Both front ends keep the default.
    static constexpr double DEFAULT_REQUEST_TIMEOUT_SECONDS = 10;
    double requestTimeoutSeconds = DEFAULT_REQUEST_TIMEOUT_SECONDS;
    // Analytics events go to "analytics.jsonl" in the data folder (needs one); otherwise nowhere.
    bool analytics = false;
    // Backends for the sounds and the haptics; none: silent ones on the loop's clock.
    std::function<std::unique_ptr<platform::AudioBackend>()> audio;
    std::function<std::unique_ptr<platform::HapticsBackend>()> haptics;
};

// Where the road is, as the bot sees it.
enum class eRoadStage { Starting, Title, Lobby, Match, Left, Done };

class RoadSession final : private InGame_MatchObserver {
public:
    RoadSession(platform::MainLoop& loop, RoadSetup setup);
    ~RoadSession() override;
    RoadSession(const RoadSession&) = delete;
    RoadSession& operator=(const RoadSession&) = delete;

    // Opens the shell's first scene.
    void Start();
    // After every frame: the road's state is read and the bot queues its taps for the next frame.
    void AfterFrame();

    eRoadStage Stage() const { return _stage; }
    // The bot's road has ended: it left the lobby, the title is back and no request is pending.
    bool IsDone() const { return _stage == eRoadStage::Done; }
    // The stop the setup asked for has been reached and the screen has settled.
    bool AtStop() const { return _atStop; }
    // Why the stop can never be reached (empty while it may be): MORE GAMES with no server check passed.
    const std::string& StopError() const { return _stopError; }
    // One outcome per match begun, in play order.
    const std::vector<MatchOutcome>& Outcomes() const { return _outcomes; }
    // Game seconds since the current match's first Play; NaN outside play.
    double SincePlay() const;

    // A request to the game server is under way (each is bounded by the request time-out).
    bool RequestsPending() const;
    // MoreGames with a scroll: drags the shown list once, then true when what the drag started
    // (more games past the start) has had time to show. True at once without a scroll.
    bool ScrolledForPicture();
    // Only requests keep the road from its end: the bot has left and the title is back.
    bool OnlyWaitingForRequests() const;

    platform::InputQueue& Queue() { return _queue; }
    Tarnok::ShellApplication& App() { return *_app; }

private:
    void AllowLocalServer();
    bool NavigatorIdle() const;
    std::string TopView() const;
    void ReadStage();
    void Drive();
    void DriveMatch();
    void CheckStop();
    void TapNode(const platform::Node& node);
    bool TweensAtRest() const;
    void EndMatchOutcome();

    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& info) override;
    void OnState(const InGame_EventTime& t, TQ::eInGameStatus status) override;
    void OnEnd(const InGame_EventTime& t, InGame_EndReason reason, float remain) override;
    void OnResult(const InGame_EventTime& t, const FinalScore& score) override;
    void OnBall(const InGame_EventTime& t, int32_t number, bool replaced) override;

    platform::MainLoop& _loop;
    RoadSetup _setup;
    std::unique_ptr<platform::UiSystem> _ui;
    platform::InputQueue _queue;
    std::unique_ptr<platform::InputModule> _input;
    std::unique_ptr<platform::ScriptedInput> _finger;
    std::unique_ptr<Tarnok::ShellApplication> _app;
    std::unique_ptr<MatchHost> _host;
    std::unique_ptr<bots::HostBotView> _view;
    std::unique_ptr<bots::ScriptedBotActions> _actions;
    std::unique_ptr<bots::Bot> _bot;

    eRoadStage _stage = eRoadStage::Starting;
    bool _started = false;
    bool _leftLobby = false;
    bool _atStop = false;
    bool _pausePressed = false;
    bool _moreGamesPressed = false;
    std::string _stopError;
    long _scrolledAtFrame = -1;  // MoreGames: the frame the bot dragged the list
    bool _resultSeen = false;
    long _settledFrames = 0;
    long _restFrames = 0;
    std::string _topView;  // the navigator's top view at the last frame
    long _submitShownFrames = 0;
    long _quietUntilFrame = 0;  // the bot waits for its last tap to take effect
    int _matchesBegun = 0;
    std::optional<double> _playGameTime;
    std::vector<MatchOutcome> _outcomes;
};

}  // namespace app
