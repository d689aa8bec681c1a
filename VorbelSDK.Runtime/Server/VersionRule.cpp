// The version rule of the server connector: which of the server's versions is the highest and how
// this build's version stands against the list.
#include <algorithm>
#include <charconv>
#include <climits>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "platform/core/PlatformLog.h"

namespace VorbelGames {
namespace {

using Logging::Log;

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so
// ParseVersion refuses both. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// A component is a non-negative decimal integer that fits 32 bits, digits only.
std::optional<int32_t> ParseComponent(std::string_view part) {
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // A digit text such as 2147483648 passes the check above but is out of range for int32_t and
    // ends here.
    if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

// One bad component refuses the whole text: "1.10.0" gives {1, 10, 0}, "1.0b" gives nullopt.
std::optional<std::vector<int32_t>> ParseVersion(std::string_view text) {
    std::vector<int32_t> out;
    for (auto part : SplitDots(text)) {
        auto v = ParseComponent(part);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::string ListText(const std::optional<std::vector<std::string>>& list) {
    if (!list) return "";
    std::string text = "[";
    for (size_t i = 0; i < list->size(); ++i) text += (i ? ", " : "") + (*list)[i];
    return text + "]";
}

void LogListProblem(const std::optional<std::vector<std::string>>& list) {
    platform::PlatformLog::Info("서버 버전 리스트에 문제가 있음. " + ListText(list));
}

}  // namespace

// Narrows the list one component at a time, keeping the entries that hold the largest number
// there. For "1.9.0", "1.10.0" and "1.2.5" the first component keeps all three and the second
// keeps only the 10, so "1.10.0" wins, which a text comparison would miss. An empty list gives an
// empty string, not nullopt, so CheckVersionState rules it out beforehand.
std::optional<std::string> ServerConnector::GetHighestVersionString(
    const std::vector<std::string>& versions) {
    std::string result;
    if (versions.size() == 1) {
        result = versions[0];
    } else if (!versions.empty()) {
        std::vector<std::vector<int32_t>> parsed;
        for (const auto& v : versions) {
            auto p = ParseVersion(v);
            if (!p) return std::nullopt;
            parsed.push_back(std::move(*p));
        }
        const size_t n = parsed[0].size();
        std::vector<size_t> candidates(versions.size());
        for (size_t i = 0; i < candidates.size(); ++i) candidates[i] = i;
        for (size_t c = 0; c < n && candidates.size() > 1; ++c) {
            int32_t best = INT32_MIN;
            for (size_t i : candidates) {
                if (parsed[i].size() <= c) return std::nullopt;  // shorter than the first entry
                best = std::max(best, parsed[i][c]);
            }
            // The entry that supplied best stays, so candidates never becomes empty and front()
            // below is valid. Entries equal in the compared components keep their list order, and
            // the earliest wins.
            std::erase_if(candidates, [&](size_t i) { return parsed[i][c] != best; });
        }
        result = versions[candidates.front()];
    }
    Log::Verbose(CATEGORY, "GetHighestVersionString result: " + result);
    return result;
}

// The first differing component decides: "1.10" is higher than "1.9". Only the shared length is
// compared, so false covers lower, equal, and a longer or shorter version with the same beginning.
std::optional<bool> ServerConnector::CheckHigherThanLatestVersion(std::string_view appVersion,
                                                                  std::string_view latest) {
    auto app = ParseVersion(appVersion);
    auto server = ParseVersion(latest);
    if (!app || !server) return std::nullopt;
    const size_t common = std::min(app->size(), server->size());
    for (size_t i = 0; i < common; ++i)
        if ((*app)[i] != (*server)[i]) return (*app)[i] > (*server)[i];
    return false;
}

VersionState ServerConnector::CheckVersionState(
    std::string_view appVersion, const std::optional<std::vector<std::string>>& serverVersions) {
    if (!serverVersions || serverVersions->empty()) {
        LogListProblem(serverVersions);
        return VorbelGames::VersionState::Error;
    }
    std::optional<std::string> latest = GetHighestVersionString(*serverVersions);
    if (!latest) {
        LogListProblem(serverVersions);
        return VorbelGames::VersionState::Error;
    }
    // Compares texts before parsing; a single server entry arrives here unparsed, so even a
    // malformed one counts as Equal when the application carries the same text.
    if (*latest == appVersion) return VorbelGames::VersionState::Equal;
    std::optional<bool> higher = CheckHigherThanLatestVersion(appVersion, *latest);
    if (!higher) {
        // nullopt does not tell which side failed, so the application's version is parsed again to
        // name the right one in the log.
        if (ParseVersion(appVersion))
            LogListProblem(serverVersions);
        else
            Log::Warning(CATEGORY,
                         "This application's version is not a version text: " + std::string(appVersion));
        return VorbelGames::VersionState::Error;
    }
    if (*higher) return VorbelGames::VersionState::HigherThanServer;
    const bool listed =
        std::find(serverVersions->begin(), serverVersions->end(), appVersion) != serverVersions->end();
    return listed ? VorbelGames::VersionState::RequireUpdate : VorbelGames::VersionState::RequireForceUpdate;
}

}  // namespace VorbelGames
