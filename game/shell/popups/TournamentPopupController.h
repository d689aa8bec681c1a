#pragma once
// The tournament chooser of the title's test flow: one button per tournament, named by the first
// word of its label. A click answers Ok, closes the popup and keeps the chosen name.
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "vorbel.navigation.runtime/PopupController.h"

class TournamentPopupController : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/TournamentPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    // A label's tournament name: its text up to the first blank (all of it when there is none).
    static std::string TournamentNameOf(const std::string& label);

    std::vector<platform::Button*> tournamentButtons;
    std::string SelectedTournamentName;

protected:
    void Awake() override;
};
