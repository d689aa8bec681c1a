/*
 * Sets up everything one match needs to run without a real screen: clean services, in-memory
 * preferences, a UI system, an input queue with a player source, and a root canvas for the host.
 * Start opens a match and steps the loop until the game exists, and RunToResult steps it on to the
 * result.
 */
#include "game/play/MatchRig.h"

#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/shell/feedback/ConfigHelper.h"
#include "game/shell/pool/TQ_PoolManager.h"
#include "game/shell/pool/TQ_Table.h"
#include "platform/pool/PoolManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Canvas.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

namespace {
// The thread's services a match touches, back to their start.
void ResetThreadServices() {
    VorbelGames::Navigation::SingleNavigation::ResetForTests();
    platform::SceneManager::ResetForTests();
    TQ::TQ_PoolManager::ResetForTests();
    TQ::TQ_Table::ResetForTests();
    platform::PoolManager::ResetForTests();
    platform::tournament::TournamentLobby::Reset();
}
}  // namespace

MatchRig::MatchRig() {
    ResetThreadServices();
    TQ_DataManager::Reset();
    // Drops any seed source left by an earlier run.
    TQ_Util::SetSeedSource(nullptr);
    // Preferences stay in memory, so flags stored by one run do not reach the next through the
    // device's store.
    platform::PlayerPrefs::UseMemoryStore();
    _ui = std::make_unique<platform::UiSystem>(_loop.Loop());
    _input = std::make_unique<platform::InputModule>(_loop.Loop(), _queue);
    _input->AddSource(_player);
    _root = platform::Node::Create("Screen");
    _root->AddComponent<platform::Canvas>();
    _root->AddComponent<platform::CanvasScaler>();
    _host = std::make_unique<MatchHost>(_loop.Loop(), _root.get());
}

MatchRig::~MatchRig() {
    // The host goes first because it refers to both the root node and the loop.
    _host.reset();
    if (_root && !_root->IsDestroyed()) _root->DestroyImmediate();
    _input->RemoveSource(_player);
    ResetThreadServices();
}

void MatchRig::Start(const MatchOptions& options) {
    _host->StartMatch(options);
    // The scene change and the page's push take a few frames.
    _loop.RunUntil([this] { return _host->HasGame(); }, 60L * 10);
}

bool MatchRig::RunToResult(long maxFrames) {
    // HasGame is asked first, so the result is queried only once a game exists.
    return _loop.RunUntil([this] { return _host->HasGame() && _host->IsAtResult(); }, maxFrames);
}
