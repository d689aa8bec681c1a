#include "game/play/MatchRig.h"

#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/shell/feedback/ConfigHelper.h"
#include "game/shell/feedback/SettingsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Canvas.h"

MatchRig::MatchRig() {
    TQ_DataManager::Reset();
    TQ_Util::SetSeedSource(nullptr);
    platform::tournament::TournamentLobby::Reset();
    platform::PlayerPrefs::UseMemoryStore();
    Helper::ConfigHelper::UseStore(std::make_shared<Helper::MemorySettingsStore>());
    _ui = std::make_unique<platform::UiSystem>(_loop.Loop());
    _input = std::make_unique<platform::InputModule>(_loop.Loop(), _queue);
    _input->AddSource(_player);
    _root = platform::Node::Create("Screen");
    _root->AddComponent<platform::Canvas>();
    _root->AddComponent<platform::CanvasScaler>();
    _host = std::make_unique<MatchHost>(_loop.Loop(), *_root);
}

MatchRig::~MatchRig() {
    _host.reset();
    if (_root && !_root->IsDestroyed()) _root->DestroyImmediate();
    _input->RemoveSource(_player);
    platform::tournament::TournamentLobby::Reset();
}

bool MatchRig::RunToResult(long maxFrames) {
    return _loop.RunUntil([this] { return _host->HasGame() && _host->IsAtResult(); }, maxFrames);
}
