/*
 * Loads the lobby's tournaments from JSON and turns each into match parameters and a caption.
 * LoadFolder reads the file and gives its text to Parse, which keeps the entries that pass its
 * checks and records an error for each one it rejects. Parse may return an empty list; LoadFolder
 * then fills in the defaults, so its callers get at least one tournament.
 */
#include "game/shell/lobby/LobbyTournaments.h"

#include <nlohmann/json.hpp>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"

using json = nlohmann::json;
using VorbelGames::Utility::TextFormat;

namespace {
constexpr const char* CATEGORY = "[TournamentLobby] ";

void AddError(LobbyTournamentsLoad& load, std::string text) {
    // Logged before the move below, which leaves the text in an unspecified state.
    platform::PlatformLog::Error(CATEGORY + text);
    load.errors.push_back(std::move(text));
}
}  // namespace

std::map<std::string, std::string> LobbyTournament::GameParams() const {
    return {{"CardCount", std::to_string(cardCount)},
            {"PlayTime", std::to_string(playTime)},
            {"BingoBallTime", TextFormat::Format("{0}", ballTime)}};
}

std::string LobbyTournament::Description() const {
    return Description("{0} card · {1} s\na ball every {2} s", "{0} cards · {1} s\na ball every {2} s");
}

std::string LobbyTournament::Description(std::string_view oneCard, std::string_view manyCards) const {
    return TextFormat::Format(std::string(cardCount == 1 ? oneCard : manyCards), cardCount, playTime,
                              ballTime);
}

std::vector<LobbyTournament> LobbyTournaments::Defaults() {
    return {{"Classic", 1, 90, 2.0f}, {"Expert", 2, 120, 3.0f}};
}

LobbyTournamentsLoad LobbyTournaments::Parse(std::string_view text, const std::string& sourceName) {
    LobbyTournamentsLoad load;
    // The false argument turns parse exceptions off; malformed text gives a discarded value
    // instead, tested next.
    json root = json::parse(text, nullptr, false);
    // The order matters: operator[] on a non-const object would insert a missing key, so
    // contains() is asked first.
    if (root.is_discarded() || !root.is_object() || !root.contains("tournaments") ||
        !root["tournaments"].is_array()) {
        AddError(load, sourceName + ": expected {\"tournaments\": [...]}");
        return load;
    }
    int index = 0;
    for (const json& entry : root["tournaments"]) {
        // The index starts at 0 and advances for rejected entries too, so it gives the position in
        // the file.
        const std::string where = sourceName + ": tournament " + std::to_string(index++);
        // is_object() comes first because value() throws on other types. A missing field becomes a
        // null value and fails its type test; a playTime of 90.0 fails too, as it is not an
        // integer.
        const bool valid = entry.is_object() && entry.value("name", json()).is_string() &&
                           entry.value("cardCount", json()).is_number_integer() &&
                           entry.value("playTime", json()).is_number_integer() &&
                           entry.value("ballTime", json()).is_number();
        if (!valid) {
            AddError(load, where + " needs a name, an integer cardCount and playTime and a ballTime");
            continue;
        }
        LobbyTournament t{entry["name"].get<std::string>(), entry["cardCount"].get<int32_t>(),
                          entry["playTime"].get<int32_t>(), entry["ballTime"].get<float>()};
        if (t.name.empty() || t.cardCount < 1 || t.cardCount > 2 || t.playTime <= 0 || !(t.ballTime > 0)) {
            AddError(load, where + " has a value no game can use");
            continue;
        }
        load.tournaments.push_back(std::move(t));
    }
    return load;
}

LobbyTournamentsLoad LobbyTournaments::LoadFolder(const std::filesystem::path& assetRoot) {
    const std::filesystem::path file = assetRoot / FILE_NAME;
    LobbyTournamentsLoad load;
    if (const std::optional<std::string> text = platform::ReadWholeFile(file)) {
        load = Parse(*text, file.string());
    } else {
        AddError(load, file.string() + ": cannot be read");
    }
    // Reached by an unreadable file, bad JSON or a list with no valid entry. The earlier errors
    // stay in front of this one, and a single valid entry is enough to keep the defaults out.
    if (load.tournaments.empty()) {
        AddError(load, "no tournament to offer; the defaults are used");
        load.tournaments = Defaults();
    }
    return load;
}
