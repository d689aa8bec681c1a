#include "VorbelSDK.Runtime/Review/StoreReview.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"

namespace VorbelGames::Store {
namespace {

using Logging::Log;

std::shared_ptr<platform::IReviewClient>& Slot() {
    thread_local std::shared_ptr<platform::IReviewClient> client;
    return client;
}

bool OpenWithDevice(const std::string& url) {
    // Without device facts there is nothing to open the page with: the launch reports it.
    return platform::Device::IsInstalled() && platform::Device::Current().OpenURL(url);
}

}  // namespace

std::string StoreReview::StoreDetailsLink(std::string_view applicationIdentifier) {
    return std::string(STORE_DETAILS_URL) + std::string(applicationIdentifier);
}

platform::IReviewClient& StoreReview::Client() {
    auto& client = Slot();
    if (!client)
        client = std::make_shared<platform::BrowserReviewClient>(
            StoreDetailsLink(ServerHelper::AppFacts().ApplicationIdentifier()), OpenWithDevice);
    return *client;
}

void StoreReview::SetClient(std::shared_ptr<platform::IReviewClient> client) {
    Slot() = std::move(client);
}

void StoreReview::Request() {
    // Nobody waits: the task lives on by itself until the flow ends.
    RequestAsync().Forget();
}

platform::Task<void> StoreReview::RequestAsync() {
    // Held for the whole flow, so a client replaced meanwhile is not destroyed under it.
    Client();
    std::shared_ptr<platform::IReviewClient> client = Slot();
    const platform::ReviewFlowRequest request = co_await client->RequestReviewFlow();
    if (request.error != platform::ReviewErrorCode::NoError) {
        Log::Error(CATEGORY, platform::ToString(request.error));
        co_return;
    }
    const platform::ReviewErrorCode launched = co_await client->LaunchReviewFlow(request.info);
    if (launched != platform::ReviewErrorCode::NoError) Log::Error(CATEGORY, platform::ToString(launched));
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.StoreReview",
                                              [] { Slot().reset(); }};
}  // namespace

}  // namespace VorbelGames::Store
