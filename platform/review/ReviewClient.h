#pragma once
// The store's in-app review library, as the service SDK asks for it: request a review flow, then
// launch it with the information received. A phone's store shows its own rating dialog; the desktop
// has none, so its flow is the store's review page opened in the browser.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace platform {

enum class ReviewErrorCode { NoError, InvalidRequest, PageUnavailable, LaunchFailed };
const char* ToString(ReviewErrorCode code);

// What a launch needs; opaque to callers.
struct ReviewInfo {
    std::string pageUrl;
};

struct ReviewFlowRequest {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    virtual Task<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

// The desktop form: the flow is `pageUrl`, handed to `openUrl` (which answers whether it opened).
// Only http and https pages are offered; anything else is PageUnavailable.
class BrowserReviewClient final : public IReviewClient {
public:
    using OpenUrl = std::function<bool(const std::string& url)>;
    BrowserReviewClient(std::string pageUrl, OpenUrl openUrl)
        : _pageUrl(std::move(pageUrl)), _openUrl(std::move(openUrl)) {}

    Task<ReviewFlowRequest> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

private:
    std::string _pageUrl;
    OpenUrl _openUrl;
};

}  // namespace platform
