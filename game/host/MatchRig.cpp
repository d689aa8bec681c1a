/*
 * Builds the services, UI, input and screen root for one headless match in the order they depend
 * on each other, and takes them down again.
 */
#include "game/host/MatchRig.h"

#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"

MatchRig::MatchRig() {
    platform::ThreadServices::ResetAll();
    platform::PlayerPrefs::UseMemoryStore();
    _ui = std::make_unique<platform::UiSystem>(_loop.Loop());
    _input = std::make_unique<platform::InputModule>(_loop.Loop(), _queue);
    _input->AddSource(_player);
    _root = platform::Node::Create("Screen");
    // FindActive keeps its answers only when the screen root has a canvas.
    _root->AddComponent<platform::Canvas>();
    _root->AddComponent<platform::CanvasScaler>();
    _host = std::make_unique<MatchHost>(_loop.Loop(), _root.get());
}

MatchRig::~MatchRig() {
    // The host goes first, as it holds a raw pointer to the root.
    _host.reset();
    if (_root && !_root->IsDestroyed()) _root->DestroyImmediate();
    // Members are destroyed in reverse order, _player before _input, so the module must let go of
    // it here.
    _input->RemoveSource(_player);
    platform::ThreadServices::ResetAll();
}

void MatchRig::Start(const MatchOptions& options) {
    _host->StartMatch(options);
    // The scene change and the page's push take a few frames.
    _loop.RunUntil([this] { return _host->HasGame(); }, 60L * 10);
}

bool MatchRig::RunToResult(long maxFrames) {
    return _loop.RunUntil([this] { return _host->HasGame() && _host->IsAtResult(); }, maxFrames);
}
