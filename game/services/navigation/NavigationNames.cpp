/*
 * Turns routing values into their names and text back into routing values, for scenes, pages,
 * popups and system dialogs alike. One constant table per enumeration holds the pairs, and both
 * directions scan it through the same two templates, so a pair is written only once. Writing falls
 * back to the number for a value without a row, and reading accepts a number as well as a name, so
 * such a value survives the round trip. Nothing here changes after start-up.
 */
#include "game/services/navigation/NavigationNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace Helper {

namespace {
// N must equal the number of rows written. A larger N compiles but leaves zeroed rows whose name
// is a null pointer, and the comparison in Parse would read through it.
template <typename E, size_t N>
using NameTable = std::array<std::pair<E, const char*>, N>;

constexpr NameTable<Scene, 4> SCENES{{{Scene::EntryPoint, "EntryPoint"},
                                      {Scene::Title, "Title"},
                                      {Scene::Game, "Game"},
                                      {Scene::Blank, "Blank"}}};
constexpr NameTable<Page, 3> PAGES{
    {{Page::EntryPointPage, "EntryPointPage"}, {Page::TitlePage, "TitlePage"}, {Page::GamePage, "GamePage"}}};
// A new enumerator needs a row here and a larger count. Without one its ToString gives only
// digits, and its name does not parse.
constexpr NameTable<Popup, 11> POPUPS{{{Popup::None, "None"},
                                       {Popup::PausePopup, "PausePopup"},
                                       {Popup::ResultPopup, "ResultPopup"},
                                       {Popup::SettingsPopup, "SettingsPopup"},
                                       {Popup::MessagePopup, "MessagePopup"},
                                       {Popup::TutorialPopup, "TutorialPopup"},
                                       {Popup::TournamentPopup, "TournamentPopup"},
                                       {Popup::GameExitPopup, "GameExitPopup"},
                                       {Popup::CrossPromotionPopup, "CrossPromotionPopup"},
                                       {Popup::ItemGoldenBallPopup, "ItemGoldenBallPopup"},
                                       {Popup::ItemJokerPopup, "ItemJokerPopup"}}};
constexpr NameTable<SystemPopup, 3> SYSTEM_POPUPS{{{SystemPopup::Alert, "Alert"},
                                                   {SystemPopup::UpdatePopup, "UpdatePopup"},
                                                   {SystemPopup::CheatDetectPopup, "CheatDetectPopup"}}};

// The first row with the value wins. Popup 9 gives "ItemGoldenBallPopup", while a Popup cast from
// 42 has no row and gives "42".
template <typename E, size_t N>
std::string NameOf(const NameTable<E, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return std::to_string(static_cast<int32_t>(value));
}

// Succeeds only when the whole trimmed text is one int32_t: " +7 " gives 7, while "7a", an empty
// text and 2147483648 (one past the maximum) give none.
std::optional<int32_t> ParseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars takes a minus sign but rejects a plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking the end pointer is what refuses trailing characters; from_chars alone reports
    // success for "7a" after reading the 7.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename E, size_t N>
std::optional<E> Parse(const NameTable<E, N>& table, std::string_view text) {
    // Names are compared untrimmed, unlike numbers: " TitlePage" fails although " 1 " reads as
    // TitlePage.
    for (const auto& [v, name] : table)
        if (text == name) return v;
    // The number is not checked against the table, so "5" parsed as a Page succeeds with an
    // unnamed value. A result therefore does not prove that the value has a row.
    if (auto number = ParseNumber(text)) return static_cast<E>(*number);
    return std::nullopt;
}
}  // namespace

std::string ToString(Scene value) {
    return NameOf(SCENES, value);
}
std::string ToString(Page value) {
    return NameOf(PAGES, value);
}
std::string ToString(Popup value) {
    return NameOf(POPUPS, value);
}
std::string ToString(SystemPopup value) {
    return NameOf(SYSTEM_POPUPS, value);
}

std::optional<Scene> ParseScene(std::string_view text) {
    return Parse(SCENES, text);
}
std::optional<Page> ParsePage(std::string_view text) {
    return Parse(PAGES, text);
}
std::optional<Popup> ParsePopup(std::string_view text) {
    return Parse(POPUPS, text);
}
std::optional<SystemPopup> ParseSystemPopup(std::string_view text) {
    return Parse(SYSTEM_POPUPS, text);
}

}  // namespace Helper
