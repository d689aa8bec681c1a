#pragma once
// Everything one headless match needs on this thread: a headless loop, the UI system with its
// event system, the input queue and module with a scripted player, fresh per-thread services
// (every registered one reset, then in-memory preferences and settings) and the match host. The navigator's
// own root canvas holds the views. Tests, bots and the headless front end build one per match (one per
// thread).
#include <functional>
#include <memory>

#include "game/host/MatchHost.h"
#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/UiSystem.h"

class MatchRig {
public:
    MatchRig();
    ~MatchRig();
    MatchRig(const MatchRig&) = delete;
    MatchRig& operator=(const MatchRig&) = delete;

    platform::HeadlessLoop& Loop() { return _loop; }
    platform::ScriptedInput& Player() { return _player; }
    platform::InputQueue& Queue() { return _queue; }
    platform::Node& ScreenRoot() { return *_root; }
    MatchHost& Host() { return *_host; }

    // Starts the match and steps until its game page is up.
    void Start(const MatchOptions& options);
    void Step(long frames = 1) { _loop.Step(frames); }
    // Steps until `done` or `maxFrames`; true when done.
    bool RunUntil(const std::function<bool()>& done, long maxFrames) {
        return _loop.RunUntil(done, maxFrames);
    }
    bool RunToResult(long maxFrames = 60L * 60 * 10);
    // Taps the node where a finger would (the tap lands on the next frame, lifts one later).
    void Tap(const platform::Node& node) { _player.TapNode(node); }

private:
    platform::HeadlessLoop _loop;
    std::unique_ptr<platform::UiSystem> _ui;
    platform::InputQueue _queue;
    std::unique_ptr<platform::InputModule> _input;
    platform::ScriptedInput _player;
    platform::NodePtr _root;
    std::unique_ptr<MatchHost> _host;
};
