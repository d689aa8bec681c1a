/*
 * Keeps one settings record per thread and builds URLs and request headers from it. Access goes
 * through State(), which creates the record with its defaults on the thread's first use. The entry
 * registered at the end puts those defaults back when the thread's services are reset.
 */
#include "VorbelSDK.Runtime/Server/ServerHelper.h"

#include "platform/core/ThreadServices.h"

namespace VorbelGames {
namespace {

struct HelperState {
    std::string url = ServerHelper::DEFAULT_URL;
    std::shared_ptr<IAppFacts> facts = std::make_shared<DefaultAppFacts>();
    double timeoutSeconds = 0;
};

HelperState& State() {
    thread_local HelperState state;
    return state;
}

}  // namespace

const std::string& ServerHelper::Url() {
    return State().url;
}

void ServerHelper::SetUrl(std::string url) {
    State().url = std::move(url);
}

// Nothing is trimmed, so a base URL set with a trailing slash would give two slashes in a row.
std::string ServerHelper::GetUrl(std::string_view api) {
    return State().url + "/" + std::string(api);
}

void ServerHelper::FillHeader(platform::HttpRequest& request) {
    IAppFacts& facts = AppFacts();
    request.SetRequestHeader("Content-Type", "application/json");
    request.SetRequestHeader("cp-bid", facts.ApplicationIdentifier());
    request.SetRequestHeader("cp-pfm", GetPlatform());
    request.SetRequestHeader("cp-ver", facts.ApplicationVersion());
}

void ServerHelper::FillHeaderWithEnv(platform::HttpRequest& request, bool isSandbox) {
    IAppFacts& facts = AppFacts();
    const std::string identifier = facts.ApplicationIdentifier();
    request.SetRequestHeader("Content-Type", "application/json");
    // The search is case-sensitive: an identifier containing "skillz" sends "0", and one with
    // "Skillz" sends "1".
    request.SetRequestHeader("cp-stt", identifier.find("skillz") != std::string::npos ? "0" : "1");
    request.SetRequestHeader("cp-bid", identifier);
    request.SetRequestHeader("cp-pfm", GetPlatform());
    request.SetRequestHeader("cp-ver", facts.ApplicationVersion());
    request.SetRequestHeader("cp-env", isSandbox ? "s" : "p");
    request.SetRequestHeader("cp-mkt", GetMarket());
}

std::string ServerHelper::GetRedirectionLink(std::string_view bundleId) {
    return GetUrl("CP/Gateway?st=1&bundleID=" + std::string(bundleId));
}

std::string ServerHelper::GetRedirectionLinkThisApp() {
    return GetRedirectionLink(AppFacts().ApplicationIdentifier());
}

void ServerHelper::OpenRedirectionLink(std::string_view bundleId) {
    AppFacts().OpenUrl(GetRedirectionLink(bundleId));
}

void ServerHelper::OpenRedirectionLinkThisApp() {
    AppFacts().OpenUrl(GetRedirectionLinkThisApp());
}

void ServerHelper::OpenCompanyLink() {
    AppFacts().OpenUrl(COMPANY_PAGE);
}

// Don't keep the reference: the next SetAppFacts or reset may release the object behind it.
IAppFacts& ServerHelper::AppFacts() {
    return *State().facts;
}

void ServerHelper::SetAppFacts(std::shared_ptr<IAppFacts> facts) {
    // Null puts the default facts back, so the pointer stays set and AppFacts can dereference it
    // without a test.
    State().facts = facts ? std::move(facts) : std::make_shared<DefaultAppFacts>();
}

double ServerHelper::RequestTimeoutSeconds() {
    return State().timeoutSeconds;
}

void ServerHelper::SetRequestTimeoutSeconds(double seconds) {
    // Negative values and NaN also become 0, so -5 means no time-out.
    State().timeoutSeconds = seconds > 0 ? seconds : 0;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.ServerHelper",
                                              [] { State() = HelperState{}; }};
}  // namespace

}  // namespace VorbelGames
