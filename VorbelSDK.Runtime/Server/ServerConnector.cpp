/*
 * Runs the version check and the campaign fetch as coroutines that leave their results in member
 * states, which the getters and the WaitFor routines then read. Both the start-up and the manual
 * path fetch campaigns only with a version state of Equal or above, so the check has to come
 * first. Requests get their headers from ServerHelper and are sent and parsed through
 * ServerRequest. A per-thread registry of plain pointers backs Instance(), and the lifetime token
 * ties the waits to the connector.
 */
#include "VorbelSDK.Runtime/Server/ServerConnector.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Server/ServerRequest.h"
#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PlayerPrefs.h"

namespace VorbelGames {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using platform::NetworkReachability;
using platform::Reachability;

// The pointers are not owned: the constructor adds a connector and the destructor takes it out, so
// both must run on the same thread to reach the same registry. `live` keeps the order of
// construction, and `recorded` is null or one of `live`.
struct Registry {
    ServerConnector* recorded = nullptr;
    std::vector<ServerConnector*> live;
};

Registry& Connectors() {
    // Not a thread service: live connectors enter and leave it themselves.
    thread_local Registry registry;
    return registry;
}

std::string Join(const std::optional<std::vector<std::string>>& list, std::string_view separator) {
    std::string out;
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        if (i) out += separator;
        out += (*list)[i];
    }
    return out;
}

bool NotReachable() {
    return Reachability::InternetReachability() == NetworkReachability::NotReachable;
}

}  // namespace

const char* ToString(VersionState state) {
    switch (state) {
        case VersionState::None:
            return "None";
        case VersionState::Error:
            return "Error";
        case VersionState::HigherThanServer:
            return "HigherThanServer";
        case VersionState::Equal:
            return "Equal";
        case VersionState::RequireUpdate:
            return "RequireUpdate";
        case VersionState::RequireForceUpdate:
            return "RequireForceUpdate";
    }
    // Reached only by a value cast from a number outside the enum, since each enumerator returns
    // above.
    return "?";
}

const char* ToString(CampaignConnectFlowState state) {
    switch (state) {
        case CampaignConnectFlowState::None:
            return "None";
        case CampaignConnectFlowState::TryGetPromotionData:
            return "TryGetPromotionData";
        case CampaignConnectFlowState::FailGetPromotionData:
            return "FailGetPromotionData";
        case CampaignConnectFlowState::SuccessGetPromotionData:
            return "SuccessGetPromotionData";
    }
    return "?";
}

ServerConnector::ServerConnector() {
    Registry& r = Connectors();
    r.live.push_back(this);
    // The first connector stays the recorded one; later ones are only listed, ready to take over
    // when it goes.
    if (!r.recorded) r.recorded = this;
    // Started on the next frame, as a component starts after the frame that created it, so that
    // the owner can still adjust the settings.
    platform::CancellationToken alive = _lifetime.Token();
    // The posted call can outlive the connector, so it asks its own copy of the token before it
    // touches `this`.
    platform::MainLoop::Current().GetScheduler().Post([this, alive] {
        if (!alive.IsCancellationRequested()) StartFlow().Forget();
    });
}

ServerConnector::~ServerConnector() {
    // Every routine of this connector waits on this token: they all end now, as cancelled.
    _lifetime.Cancel();
    Registry& r = Connectors();
    std::erase(r.live, this);
    if (r.recorded == this) r.recorded = nullptr;
}

ServerConnector* ServerConnector::Instance() {
    Registry& r = Connectors();
    // With A, B and C created in that order and A destroyed, B is recorded here and returned from
    // then on.
    if (!r.recorded && !r.live.empty()) r.recorded = r.live.front();
    return r.recorded;
}

bool ServerConnector::IsNewVersion() const {
    return _versionState == VorbelGames::VersionState::RequireUpdate ||
           _versionState == VorbelGames::VersionState::RequireForceUpdate;
}

// A check that ends in a network error leaves the list alone, so this text can be older than the
// current version state. The last entry need not be the highest one.
std::string ServerConnector::ServerVersion() const {
    if (!_serverVersions || _serverVersions->empty()) return {};
    return _serverVersions->back();
}

// This application is taken out before the lists are tested, so a skillz list that holds nothing
// else counts as empty and the store list decides.
bool ServerConnector::CanCallScrollPromotion() const {
    if (!IsUsable()) return false;
    auto skillz = GetSkillzAppsData();
    if (skillz && !skillz->empty()) return true;
    auto store = GetStoreAppsData();
    return store && !store->empty();
}

// The member pointer picks one of the four lists. Absent data or an absent list gives nullopt,
// while a list holding only this application gives an empty list. The result is a copy, which a
// later fetch does not change.
std::optional<CampaignAppList> ServerConnector::WithoutThisApp(
    const std::optional<CampaignAppList> CampaignData::*list) const {
    if (!_campaignData || !((*_campaignData).*list)) return std::nullopt;
    CampaignAppList out;
    for (const auto& app : *((*_campaignData).*list))
        if (!app.EqualThisApp()) out.push_back(app);
    return out;
}

std::optional<CampaignAppList> ServerConnector::GetVideoAppsData() const {
    return WithoutThisApp(&CampaignData::videoApps);
}
std::optional<CampaignAppList> ServerConnector::GetMainAppsData() const {
    return WithoutThisApp(&CampaignData::mainApps);
}
std::optional<CampaignAppList> ServerConnector::GetStoreAppsData() const {
    return WithoutThisApp(&CampaignData::storeApps);
}
std::optional<CampaignAppList> ServerConnector::GetSkillzAppsData() const {
    return WithoutThisApp(&CampaignData::skillzApps);
}

std::string ServerConnector::BaseUrl() const {
    // Trailing slashes go because the paths added to this begin with one. This is the connector's
    // own setting: ServerHelper::SetUrl does not change it.
    std::string base = serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string ServerConnector::VersionCheckUrl() const {
    return BaseUrl() + "/api/v2/app/versioncheck";
}

std::string ServerConnector::CampaignUrl() const {
    return BaseUrl() + "/api/campaign/current";
}

platform::Task<void> ServerConnector::StartFlow() {
    platform::CancellationToken token = _lifetime.Token();
    while (NotReachable()) co_await platform::Delay(0.5, token);
    // With this setting off, the state is still None unless a manual check has changed it, and the
    // campaign step below is then skipped too.
    if (isAutoVersionCheck) co_await RequestVersionCheck();
    if (isAutoRequestCampaign && _versionState >= VorbelGames::VersionState::Equal)
        co_await RequestCampaign();
    // The counter starts before the stored value is loaded, so it always completes one step.
    CountPlaySeconds().Forget();
    // The counter is still in its first delay here, so a stored 120 replaces the 0 and the first
    // step saves 121.
    _checkPlayedSeconds = platform::PlayerPrefs::GetFloat(CampaignDefine::VideoPlayerPrefsKey, 0);
}

platform::Task<void> ServerConnector::CountPlaySeconds() {
    platform::CancellationToken token = _lifetime.Token();
    // With the default of 300 the loop takes one more step at 300 and ends at 301;
    // CanPlayVideoPromotion already holds at 300.
    while (_checkPlayedSeconds <= secondsForVideoPromoPlay) {
        co_await platform::Delay(1.0, token);
        _checkPlayedSeconds += 1;
        platform::PlayerPrefs::SetFloat(CampaignDefine::VideoPlayerPrefsKey, _checkPlayedSeconds);
        platform::PlayerPrefs::Save();  // a failure is logged by the store, which retries it
    }
}

// Unlike the start-up flow, this neither waits for the network nor looks at the two auto settings,
// and it leaves the play counter alone. Being offline gives Error, which stops it before the
// campaign fetch.
platform::Task<void> ServerConnector::WaitForManuallyConnect() {
    co_await RequestVersionCheck();
    if (_versionState >= VorbelGames::VersionState::Equal) co_await RequestCampaign();
}

// A failed check sets Error, so this waits on through failures until a later check does better.
// HigherThanServer ends it as well.
platform::Task<void> ServerConnector::WaitForServerCheck() {
    co_await platform::WaitUntil([this] { return _versionState > VorbelGames::VersionState::Error; },
                                 _lifetime.Token());
}

// None keeps this waiting too: when the version state bars the campaign fetch, it ends only after
// some later fetch, or as cancelled.
platform::Task<void> ServerConnector::WaitForGetPromotion() {
    co_await platform::WaitUntil(
        [this] {
            return _campaignConnectFlowState == CampaignConnectFlowState::FailGetPromotionData ||
                   _campaignConnectFlowState == CampaignConnectFlowState::SuccessGetPromotionData;
        },
        _lifetime.Token());
}

platform::Task<void> ServerConnector::WaitForVideoCheckSeconds() {
    co_await platform::WaitUntil([this] { return CanPlayVideoPromotion(); }, _lifetime.Token());
}

// The new state is set only at the end, so readers see the previous one while the request runs. A
// network error keeps the old version list, but an answer replaces it even when it holds no usable
// list.
platform::Task<void> ServerConnector::RequestVersionCheck() {
    if (NotReachable()) {
        _versionState = VorbelGames::VersionState::Error;
        co_return;
    }
    HttpRequest request = HttpRequest::Post(VersionCheckUrl(), "");
    ServerHelper::FillHeaderWithEnv(request, isSandbox);
    HttpResponse response = co_await ServerRequest::Send(std::move(request), _lifetime.Token());

    VorbelGames::VersionState state = VorbelGames::VersionState::Error;
    if (response.isNetworkError) {
        platform::PlatformLog::Info(response.error);
    } else {
        // HTTP error statuses are not looked at: the body is read all the same.
        platform::JsonParseResult parsed = ServerRequest::ParseBody(response, CATEGORY);
        ResponseVersions answer = ResponseVersions::FromJson(parsed.value);
        // Logged after the reading, because it is the reading that notes mistyped and over-limit
        // members on the document.
        ServerRequest::LogWrongTypes(parsed.value, CATEGORY);
        _serverVersions = answer.data;
        const std::string appVersion = ServerHelper::AppFacts().ApplicationVersion();
        platform::PlatformLog::Info("Server Ver : " + Join(_serverVersions, " / ") +
                                    ", This App Ver : " + appVersion);
        state = CheckVersionState(appVersion, _serverVersions);
    }
    _versionState = state;
    platform::PlatformLog::Info(ToString(state));
}

// Success needs a parsed answer with at least one of the four lists present, and an empty list is
// enough. The failure paths set FailGetPromotionData, which also releases WaitForGetPromotion.
platform::Task<void> ServerConnector::RequestCampaign() {
    HttpRequest request = HttpRequest::Post(CampaignUrl(), RequestCampaignList{}.ToJson());
    // Set before the request is awaited, so IsUsable is false for the whole fetch although the
    // earlier lists are still held.
    _campaignConnectFlowState = CampaignConnectFlowState::TryGetPromotionData;
    ServerHelper::FillHeaderWithEnv(request, isSandbox);
    HttpResponse response = co_await ServerRequest::Send(std::move(request), _lifetime.Token());
    if (response.isNetworkError) {
        _campaignConnectFlowState = CampaignConnectFlowState::FailGetPromotionData;
        co_return;
    }
    platform::JsonParseResult parsed = ServerRequest::ParseBody(response, CATEGORY);
    if (!parsed.Ok()) {  // nothing was parsed: the previous list stays
        _campaignConnectFlowState = CampaignConnectFlowState::FailGetPromotionData;
        co_return;
    }
    ResponseCampaignList answer = ResponseCampaignList::FromJson(parsed.value);
    ServerRequest::LogWrongTypes(parsed.value, CATEGORY);
    // From here the earlier lists are gone, even when the answer has no data.
    _campaignData = std::move(answer.data);
    // GetDataSuccessfully requires this flag, so it is set whatever the server sent for it.
    if (_campaignData) _campaignData->isResposed = true;
    _campaignConnectFlowState = _campaignData && _campaignData->GetDataSuccessfully()
                                    ? CampaignConnectFlowState::SuccessGetPromotionData
                                    : CampaignConnectFlowState::FailGetPromotionData;
}

}  // namespace VorbelGames
