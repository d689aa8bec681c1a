#pragma once
// What the pause and tutorial popups ask of the in-game controller they are opened for. The game
// page passes its InGame_Ui* under "ingame_ui"; other hosts (and tests) may pass an InGameUiLink*.
#include <memory>
#include <string_view>

#include "game/rules/TQ_Score.h"
#include "vorbel.navigation.runtime/Parameters.h"

class InGame_Ui;

class InGameUiLink {
public:
    virtual ~InGameUiLink() = default;
    // Play goes on (the pause popup's resume).
    virtual void ResumeInGame() = 0;
    // Play ends at once and the result follows: not cleared, over from the pause.
    virtual void GameOverFromPause() = 0;
    // The first tutorial has closed: the game shows its numbers.
    virtual void SetStateShowNumbers() = 0;
    // The score as it stands, as the in-game display and the result compute it.
    virtual FinalScore ComputeFinalScore() const = 0;

    // The controller under `key`: an InGame_Ui* (the game page's) or an InGameUiLink*; none when
    // absent (with the parameters' warning) or none was passed.
    static std::shared_ptr<InGameUiLink> FromParameters(const VorbelGames::Navigation::Parameters& parameters,
                                                        const std::string& key);
};

// The game's own controller behind the link.
class InGame_UiLink final : public InGameUiLink {
public:
    explicit InGame_UiLink(InGame_Ui& inGameUi) : _inGameUi(inGameUi) {}
    void ResumeInGame() override;
    void GameOverFromPause() override;
    void SetStateShowNumbers() override;
    FinalScore ComputeFinalScore() const override;

private:
    InGame_Ui& _inGameUi;
};
