#pragma once
// The HTTP client of one main loop. Transfers run inside libcurl's multi interface, which the loop
// drives once per frame (input phase), so no thread of our own is needed; completions run on the
// main loop. HTTPS certificates and host names are always verified.
//
// Lifetime: a transfer still running when the client is destroyed ends as cancelled on the next
// frame; one still running when the loop shuts down ends as cancelled at once. Either way its
// callback form never reports, and nothing leaks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Cancellation.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Task.h"
#include "platform/net/HttpRequest.h"

namespace platform {

class HttpClient {
public:
    using RequestId = uint64_t;
    using Completion = std::function<void(HttpResponse)>;

    // Becomes the current client of this thread while it lives.
    explicit HttpClient(MainLoop& loop);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of this thread; throws std::logic_error when none exists.
    static HttpClient& Current();
    static HttpClient* TryCurrent();

    // Starts a transfer. `onComplete` runs on the main loop when it ends, successfully or not,
    // unless it is aborted or the loop shuts down first. Returns 0 (and never reports) when the loop
    // is already shutting down.
    RequestId Send(HttpRequest request, Completion onComplete);
    // The awaitable form. Cancelling `token` aborts the transfer and the wait ends as cancelled on
    // the next frame.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    // Stops a transfer; its completion never runs. False when it has already ended.
    bool Abort(RequestId id);

    size_t ActiveCount() const;

private:
    struct Transfer;
    struct Impl;
    RequestId Start(HttpRequest request, Completion onComplete, std::function<void()> onAbandon);

    std::shared_ptr<Impl> _impl;
    HttpClient* _previous = nullptr;
};

}  // namespace platform
