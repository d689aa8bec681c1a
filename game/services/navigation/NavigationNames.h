#pragma once
// The names of every scene, page, popup and system dialog. A value's name is used verbatim as the
// scene, view and template name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Helper {

enum class Scene : int32_t { EntryPoint = 0, Title = 1, Game = 2, Blank = 3 };

enum class Page : int32_t { EntryPointPage = 0, TitlePage = 1, GamePage = 2 };

enum class Popup : int32_t {
    None = 0,
    PausePopup = 1,
    ResultPopup = 2,
    SettingsPopup = 3,
    MessagePopup = 4,
    TutorialPopup = 5,
    TournamentPopup = 6,
    GameExitPopup = 7,
    CrossPromotionPopup = 8,
    ItemGoldenBallPopup = 9,
    ItemJokerPopup = 10,
};

enum class SystemPopup : int32_t { Alert = 0, UpdatePopup = 1, CheatDetectPopup = 2 };

// The value's name; a value outside the enumeration reads as its number.
std::string ToString(Scene value);
std::string ToString(Page value);
std::string ToString(Popup value);
std::string ToString(SystemPopup value);

// The standard enumeration parse: a value name, matched case-sensitively, or a decimal number
// (optionally signed, blanks around it ignored) read as that value whether or not it is named.
std::optional<Scene> ParseScene(std::string_view text);
std::optional<Page> ParsePage(std::string_view text);
std::optional<Popup> ParsePopup(std::string_view text);
std::optional<SystemPopup> ParseSystemPopup(std::string_view text);

}  // namespace Helper
