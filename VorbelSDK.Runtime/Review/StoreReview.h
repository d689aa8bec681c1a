#pragma once
// Asks the store for its in-app review of this application. On a phone the store shows its own
// rating dialog; on the desktop the flow is the store's page of this application, opened through
// the device's link opener (which opens http and https links only).
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Task.h"
#include "platform/review/ReviewClient.h"

namespace VorbelGames::Store {

class StoreReview {
public:
    static constexpr const char* CATEGORY = "StoreReview";
    static constexpr const char* STORE_DETAILS_URL = "https://play.google.com/store/apps/details?id=";

    // The store's details page of an application.
    static std::string StoreDetailsLink(std::string_view applicationIdentifier);

    // Starts the review flow without waiting; errors are logged (Error, "StoreReview") and dropped.
    static void Request();
    // The flow itself: request it, then launch it with what came back.
    static platform::Task<void> RequestAsync();

    // The review library of this thread. Made on first use and reused: the store's page of the
    // application of ServerHelper::AppFacts(), opened by the installed platform::Device.
    static platform::IReviewClient& Client();
    static void SetClient(std::shared_ptr<platform::IReviewClient> client);
};

}  // namespace VorbelGames::Store
