#pragma once
// The screen of the stand-in tournament platform: whenever the platform has control (launched by
// the game, or back after a match) it lists the tournaments with their parameters; a tournament's
// play button starts a match through the platform's lobby, and leaving (the back button or the
// back key) hands control back to the game, which returns to its title.
//
// It draws on its own root canvas above the navigator's views, as the platform's own screen
// covers the game: whatever the game left on screen (the result panel gone, its black cover)
// stays under it. While the game has control the screen's content is switched off.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/shell/lobby/LobbyTournaments.h"
#include "platform/core/Subscription.h"
#include "platform/tournament/TournamentLedger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

class TournamentLobbyScreen : public platform::Component {
public:
    static constexpr const char* ROOT_NAME = "TournamentLobby";
    static constexpr int SORTING_ORDER = 1000;
    // The seed of the match with the given 1-based number in the lobby.
    using SeedSource = std::function<uint64_t(uint64_t matchNumber)>;

    // The screen's root node (a canvas); the caller keeps it (in the scene that survives scene
    // changes, usually).
    static platform::NodePtr Create(std::vector<LobbyTournament> tournaments);

    // By default a match's seed is its number in the lobby (1, 2, 3, ...).
    void SetSeedSource(SeedSource source) { _seedSource = std::move(source); }
    const std::vector<LobbyTournament>& Tournaments() const { return _tournaments; }
    // The play button of tournament i, and the leave button.
    platform::Button& PlayButton(size_t index) const { return *_playButtons.at(index); }
    platform::Button& LeaveButton() const { return *_leaveButton; }

    bool IsShown() const;
    // Starts a match of tournament i; refused (with a warning) while the platform does not have
    // control.
    void Play(size_t index);
    // The player leaves the platform.
    void Leave();

    // Whether the platform has control after these reports: launched or back from a match, and
    // neither in a match nor left since.
    static bool PlatformHasControl(const platform::tournament::TournamentLedger& ledger);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ShowLastResult();

    std::vector<LobbyTournament> _tournaments;
    std::vector<platform::Button*> _playButtons;
    platform::Button* _leaveButton = nullptr;
    platform::Node* _content = nullptr;
    platform::Text* _lastResult = nullptr;
    SeedSource _seedSource;
    platform::Subscription _update;
};
