/*
 * Answers both steps of the review flow without awaiting anything: the request hands out the
 * configured page address, and the launch takes it back, compares it with the client's own and
 * passes it to the opener callback.
 */
#include "platform/review/ReviewClient.h"

#include "platform/device/UrlOpener.h"

namespace platform {

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::PageUnavailable:
            return "PageUnavailable";
        case ReviewErrorCode::LaunchFailed:
            return "LaunchFailed";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

Task<ReviewFlowRequest> BrowserReviewClient::RequestReviewFlow() {
    if (!UrlOpener::IsOpenableUrl(_pageUrl))
        co_return ReviewFlowRequest{ReviewErrorCode::PageUnavailable, {}};
    co_return ReviewFlowRequest{ReviewErrorCode::NoError, ReviewInfo{_pageUrl}};
}

Task<ReviewErrorCode> BrowserReviewClient::LaunchReviewFlow(ReviewInfo info) {
    // Information that did not come from this client's request is refused, as the store does.
    if (info.pageUrl != _pageUrl || !UrlOpener::IsOpenableUrl(info.pageUrl))
        co_return ReviewErrorCode::InvalidRequest;
    // An empty opener counts as a failed launch; calling an empty std::function would throw.
    co_return _openUrl&& _openUrl(info.pageUrl) ? ReviewErrorCode::NoError : ReviewErrorCode::LaunchFailed;
}

}  // namespace platform
