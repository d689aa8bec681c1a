/*
 * Builds the lobby's node tree and shows or hides it according to the platform's ledger. Create
 * lays out the nodes, connects the buttons and refreshes once; while the component is enabled,
 * Refresh then runs on the main loop's updates and compares the ledger with what is shown. Play
 * and Leave hide the content themselves before they hand control over. The content node's active
 * flag is the one record of whether the screen is shown, and the raw pointers kept here refer to
 * nodes and components of the same tree.
 */
#include "game/shell/lobby/TournamentLobbyScreen.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"
#include "platform/tournament/TournamentLobby.h"
#include "platform/ui/Canvas.h"

using namespace ShellViewKit;
using platform::tournament::LedgerKind;
using platform::tournament::TournamentLobby;
using VorbelGames::Logging::Log;

namespace {

constexpr const char* LOG_CATEGORY = "TournamentLobby";
// Card i is placed at 640 + 330 * i, so at 640, 970, 1300. The panels are 280 high, which leaves
// 50 between them.
constexpr float FIRST_CARD_Y = 640;
constexpr float CARD_STEP = 330;

void BuildHeader(platform::Node& content) {
    AddImage(content, "Header", "Ui/Common/panel_dark", 540, 150, 1040, 200);
    AddText(content, "Text_Title", Helper::LocalizeHelper::FromUI("Lobby_Title"), 540, 150, 700, 90,
            {66, Palette::GOLD, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    platform::Button& leave = AddButton(content, "Btn_Leave", "Ui/Common/circle", 100, 150, 110, 110);
    leave.image()->color = platform::Color::FromRgb(0x5B3FB0);
    AddImage(leave.GetNode(), "Icon", "Ui/Common/icon_arrow_left", 540, 960, 70, 70);
    AddText(content, "Text_Intro", Helper::LocalizeHelper::FromUI("Lobby_Intro"), 540, 360, 960, 120,
            {40, Palette::WHITE});
}

void BuildCard(platform::Node& list, const LobbyTournament& t, float y) {
    // Create looks the play button up by this node name, so the prefix has to match there.
    platform::Node& card = Stretch(Child(list, "Tournament_" + t.name));
    AddImage(card, "Panel", "Ui/Common/panel", 540, y, 940, 280);
    AddImage(card, "Badge", "Ui/BingoBalls/" + std::string(t.cardCount == 1 ? "BBall" : "OBall"), 185, y, 170,
             170);
    AddText(card, "Text_Cards", std::to_string(t.cardCount), 185, y - 5, 120, 100,
            {64, Palette::INK, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddText(card, "Text_Name", t.name, 520, y - 50, 440, 80,
            {60, Palette::INK, platform::TextAnchor::MiddleLeft, platform::FontStyle::Bold});
    AddText(card, "Text_Detail",
            t.Description(Helper::LocalizeHelper::FromUI("Lobby_DetailOneCard"),
                          Helper::LocalizeHelper::FromUI("Lobby_DetailCards")),
            520, y + 40, 440, 110, {34, Palette::INK_SOFT, platform::TextAnchor::MiddleLeft});
    AddButton(card, "Btn_Play", "Ui/Common/btn_green", 865, y, 230, 120,
              Helper::LocalizeHelper::FromUI("Lobby_Play"), 50);
}

}  // namespace

platform::NodePtr TournamentLobbyScreen::Create(std::vector<LobbyTournament> tournaments) {
    platform::NodePtr root = platform::Node::Create(ROOT_NAME);
    root->AddComponent<platform::Canvas>()->sortingOrder = SORTING_ORDER;
    root->AddComponent<platform::CanvasScaler>();
    platform::Node& content = Stretch(Child(*root, "Content"));
    AddFullImage(content, "Background", "Ui/Game/bg");
    BuildHeader(content);
    platform::Node& list = Stretch(Child(content, "Tournaments"));
    for (size_t i = 0; i < tournaments.size(); ++i)
        BuildCard(list, tournaments[i], FIRST_CARD_Y + CARD_STEP * static_cast<float>(i));
    // Under the list, clear of the notices along the bottom edge.
    const float lastResultY = FIRST_CARD_Y + CARD_STEP * static_cast<float>(tournaments.size()) - 60;
    // With two tournaments the line sits at 640 + 330 * 2 - 60 = 1240, below the last card at 970.
    // It starts empty and ShowLastResult fills it.
    AddText(content, "Text_LastResult", "", 540, lastResultY, 900, 70, {40, Palette::GOLD});

    auto* screen = root->AddComponent<TournamentLobbyScreen>();
    // Moved only now, since the cards and the result line above are laid out from the parameter.
    // Code below has to read the member.
    screen->_tournaments = std::move(tournaments);
    screen->_content = &content;
    screen->_leaveButton = &FindPart<platform::Button>(content, "Btn_Leave");
    screen->_lastResult = &FindPart<platform::Text>(content, "Text_LastResult");
    screen->_leaveButton->onClick.AddListener([screen] { screen->Leave(); });
    for (size_t i = 0; i < screen->_tournaments.size(); ++i) {
        auto& play =
            FindPart<platform::Button>(list, "Tournament_" + screen->_tournaments[i].name + "/Btn_Play");
        // The listener keeps the index, not the tournament, and Play looks it up in _tournaments.
        // The buttons are stored in the same order, so PlayButton(i) belongs to tournament i.
        play.onClick.AddListener([screen, i] { screen->Play(i); });
        screen->_playButtons.push_back(&play);
    }
    // Sets the visibility at once instead of leaving it to the first update.
    screen->Refresh();
    return root;
}

bool TournamentLobbyScreen::PlatformHasControl(const platform::tournament::TournamentLedger& ledger) {
    const auto& entries = ledger.Entries();
    // Goes back from the newest entry, and the first one that settles who has control decides.
    // Launch, MatchBegin, ReportFinalScore gives true; an Exit after them gives false. An empty
    // ledger gives false.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        switch (it->kind) {
            case LedgerKind::Launch:
            case LedgerKind::DisplayTournamentResults:
            case LedgerKind::ReportFinalScore:
            case LedgerKind::ReturnToSkillz:
                return true;
            case LedgerKind::MatchBegin:
            case LedgerKind::Exit:
                return false;
            default:
                break;  // submissions and refusals change nothing
        }
    }
    return false;
}

bool TournamentLobbyScreen::IsShown() const {
    return _content->activeSelf();
}

void TournamentLobbyScreen::OnEnable() {
    // The component sits on the root while only the Content child is switched off, so updates keep
    // coming while the screen is hidden and can show it again.
    _update = platform::MainLoop::Current().OnUpdate([this] { Refresh(); });
}

void TournamentLobbyScreen::OnDisable() {
    // The callback holds a raw this, so the subscription must not outlast the enabled state.
    _update.Dispose();
}

void TournamentLobbyScreen::Refresh() {
    const bool shown = PlatformHasControl(TournamentLobby::Current().Ledger());
    // Acts on a change only, so the last result is written once per opening, not on every update.
    if (shown != _content->activeSelf()) {
        _content->SetActive(shown);
        if (shown) ShowLastResult();
        return;  // a back key of the frame that opened the screen belongs to what closed before it
    }
    if (shown && platform::Input::GetBackKeyDown()) Leave();
}

void TournamentLobbyScreen::ShowLastResult() {
    const TournamentLobby& lobby = TournamentLobby::Current();
    const uint64_t last = lobby.LastMatchNumber();
    // Matches are numbered from 1, so 0 means that none has been played.
    if (last == 0) {
        _lastResult->text = "";
        return;
    }
    const auto outcome = lobby.Ledger().OutcomeOf(last);
    // The submitted score comes first, then the fallback, then the reported one. The tests ask
    // whether a score is present, so a submitted score of 0 still counts.
    const auto score = outcome.submittedScore
                           ? outcome.submittedScore
                           : (outcome.fallbackScore ? outcome.fallbackScore : outcome.reportedScore);
    _lastResult->text =
        score ? VorbelGames::Utility::TextFormat::Format("Last match: {0:N0} points", *score) : "";
}

void TournamentLobbyScreen::Play(size_t index) {
    TournamentLobby& lobby = TournamentLobby::Current();
    // Checked here as well as by hiding the buttons, because Play is public and can be called
    // while the game has control.
    if (!IsShown() || !lobby.IsLaunched() || lobby.IsMatchInProgress()) {
        Log::Warning(LOG_CATEGORY, "No match can start now: the platform does not have control");
        return;
    }
    // at() throws std::out_of_range for an index past the list.
    const LobbyTournament& tournament = _tournaments.at(index);
    platform::tournament::MatchSetup setup;
    setup.gameParams = tournament.GameParams();
    // One past the last match: 1 for the first, 3 after two. Without a seed source this number is
    // also the seed.
    const uint64_t matchNumber = lobby.LastMatchNumber() + 1;
    setup.seed = _seedSource ? _seedSource(matchNumber) : matchNumber;
    setup.name = tournament.name;
    Log::Info(LOG_CATEGORY, "Match " + std::to_string(matchNumber) + " of " + tournament.name);
    // Hidden before the match starts, so a Play or Leave call made during StartMatch is already
    // refused by IsShown.
    _content->SetActive(false);
    lobby.StartMatch(setup);
}

void TournamentLobbyScreen::Leave() {
    TournamentLobby& lobby = TournamentLobby::Current();
    if (!IsShown() || !lobby.IsLaunched()) return;
    // Hiding first makes a second Leave return early, even before the next Refresh has read the
    // ledger.
    _content->SetActive(false);
    lobby.ExitPlatform();
}
