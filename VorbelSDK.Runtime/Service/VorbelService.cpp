/*
 * Runs the SDK's start-up as one coroutine: it waits for the device identifier, lets LoginHelper
 * settle the player's identifier from it, then adds and starts the analytics types kept by
 * SetupAnalytics. The identifier calls pass on to LoginHelper, and the login calls just report
 * false with a warning. The token of _lifetime ties the wait for the identifier to this object's
 * life.
 */
#include "VorbelSDK.Runtime/Service/VorbelService.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Service/DeviceUniqueIdentifier.h"
#include "VorbelSDK.Runtime/Service/LoginHelper.h"

namespace VorbelGames {
namespace {

using Logging::Log;

constexpr std::string_view CATEGORY = "VorbelService";

}  // namespace

VorbelService::VorbelService() : _analytics(std::make_unique<::VorbelGames::Analytics::AnalyticsManager>()) {}

// A start-up still waiting for its identifier ends as cancelled on the next frame without
// touching this object again.
VorbelService::~VorbelService() {
    _lifetime.Cancel();
}

void VorbelService::SetupAnalytics(std::vector<Analytics::AnalyticsType> types) {
    _analyticsTypes = std::move(types);
}

platform::Task<void> VorbelService::InitializeAsync() {
    if (_isInit) {
        Log::Verbose(CATEGORY, "이미 초기화 되어 있다");
        co_return;
    }
    // Set before the first co_await, so a second call made during the wait returns at once instead
    // of starting the services twice.
    _isInit = true;
    try {
        std::string id = co_await DeviceUniqueIdentifier::GetUniqueIdentifierAsync(_lifetime.Token());
        _defaultUid = std::move(id);
        LoginHelper::LoadUID(_defaultUid);
        CreateService();
        _analytics->AddAnalytics(_analyticsTypes);
        co_await _analytics->InitializeAsync(_analyticsTypes);
    } catch (const platform::OperationCanceledException&) {
        // Cancellation goes to the caller without an error log, and no member is touched here,
        // since the service may be gone by now.
        throw;
    } catch (const std::exception& error) {
        // The start-up page swallows this failure, so it is written here.
        Log::Error(CATEGORY, std::string("InitializeAsync failed: ") + error.what());
        throw;
    }
}

void VorbelService::CreateService() {
    if (_isCreated) return;
    _isCreated = true;
}

std::string VorbelService::CurrentUID() const {
    return LoginHelper::UID();
}

void VorbelService::DeleteUID() {
    LoginHelper::DeleteUID();
}

platform::Task<bool> VorbelService::LoginAsync() {
    Log::Warning(CATEGORY, LOGIN_WARNING);
    co_return false;
}

void VorbelService::Login(std::function<void(bool)> complete) {
    // The callback runs inside this call, before the warning is written, and may be empty.
    if (complete) complete(false);
    Log::Warning(CATEGORY, LOGIN_WARNING);
}

void VorbelService::Login(std::function<void(bool, const std::string&)> complete) {
    if (complete) complete(false, "");
    Log::Warning(CATEGORY, LOGIN_WARNING);
}

}  // namespace VorbelGames
