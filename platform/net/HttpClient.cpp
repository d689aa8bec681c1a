/*
 * Runs HTTP requests through libcurl's multi interface, driven by a poll on the main loop. Start
 * builds a Transfer, which owns its curl handle, headers, body and callbacks, and puts it in the
 * Impl's map. Poll moves curl forward, takes finished transfers out of the map and then runs their
 * completions. Transfers still in the map when the client or the scheduler goes away get their
 * onAbandon callback instead, while an aborted one gets neither. SendAsync uses the same path,
 * with both callbacks tied to one task completion source.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/core/TaskCompletionSource.h"

namespace platform {
namespace {

// Not a thread service: the live client, set and cleared by itself.
thread_local HttpClient* tCurrent = nullptr;

void EnsureCurlGlobalInit() {
    // If the initialisation throws, call_once leaves the flag unset, so the next client tries
    // again.
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
    });
}

std::string TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.remove_suffix(1);
    return std::string(line);
}

}  // namespace

// curl holds raw pointers to this object, its error buffer and its body, so it must stay at one
// address: it lives on the heap and cannot be copied. It must be taken off the multi handle before
// it is destroyed.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;  // curl reads it in place while the transfer runs
    HttpResponse response;
    std::string statusLine;
    size_t maxResponseBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Completion onComplete;
    std::function<void()> onAbandon;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list; freeing a null
        // list does nothing.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Checked before appending, so the body never grows past the limit. With a limit of 10 and
        // 8 bytes stored, a chunk of 2 fits and a chunk of 3 ends the transfer.
        if (t->response.body.size() + n > t->maxResponseBytes) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        t->response.body.append(data, n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // curl does not end header data with a NUL, so the view takes its length from n. Returning
        // anything but n would make curl fail the transfer.
        std::string_view line(data, n);
        // Each answer of a redirect chain (and an interim 100) starts with its own status line.
        if (line.starts_with("HTTP/")) t->statusLine = TrimLineEnd(line);
        return n;
    }

    void Configure(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps curl from using signals for timeouts, which would affect the whole process and is
        // unsuitable with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have a protocol list of their own, so both are set to hold a redirect to the
        // same two schemes.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // Lets curl refuse a response early when its announced length is too large; OnBody
        // enforces the limit when no length is announced.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxResponseBytes));
        // Adding 0.5 rounds to the nearest millisecond: 1.2346 s gives 1235.1, cut to 1235. Zero
        // or a negative value sets no limit on the transfer.
        if (request.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(request.timeoutSeconds * 1000.0 + 0.5));

        switch (request.method) {
            case HttpMethod::Get:
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Put:
                // Replaces just the method word; the body is set up exactly as for POST.
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
                [[fallthrough]];
            case HttpMethod::Post:
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // An explicit size lets the body contain zero bytes, where curl would otherwise
                // measure it as a C string.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(requestBody.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.data());
                break;
        }

        for (const auto& h : request.headers) {
            // "Name;" is curl's spelling of a header with an empty value.
            std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            headers = curl_slist_append(headers, line.c_str());
        }
        // No "Expect: 100-continue" round trip before larger bodies.
        headers = curl_slist_append(headers, "Expect:");
        // curl keeps this pointer and does not copy the list, so the list is held until the
        // destructor.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    // Moves the response out, so it is for one call, made while the easy handle is still alive.
    // The status is read even after a failure, so a transfer broken midway can still carry the
    // code it received.
    HttpResponse Finish(CURLcode result) {
        HttpResponse r = std::move(response);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.statusCode = status;
        char* type = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
        if (result != CURLE_OK) {
            r.isNetworkError = true;
            // A chunk refused by OnBody reaches here as a plain write error; the flag tells it
            // apart so that the message can name the limit.
            if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                r.error = "Response body exceeds " + std::to_string(maxResponseBytes) + " bytes";
            else
                r.error = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
        } else if (status >= 400) {
            // An answer such as 404 is a completed transfer: its body is kept, and isNetworkError
            // is not set here.
            r.isHttpError = true;
            r.error = statusLine.empty() ? "HTTP " + std::to_string(status) : statusLine;
        }
        return r;
    }
};

// Held by shared_ptr so that a cancellation callback can keep a weak reference and notice that the
// client is gone.
struct HttpClient::Impl {
    MainLoop& loop;
    CURLM* multi = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers;
    RequestId nextId = 1;
    TimerId shutdownWatch = 0;
    Subscription poll;
    bool loopGone = false;

    explicit Impl(MainLoop& l) : loop(l) {}

    // loopGone is tested first, so a loop that has gone away is not touched.
    bool CanStart() const { return !loopGone && !loop.GetScheduler().IsShuttingDown(); }

    // Whoever detaches a transfer first decides how it ends; a later caller gets null and must do
    // nothing. The easy handle leaves the multi handle here, so the caller may simply destroy the
    // result.
    std::unique_ptr<Transfer> Detach(RequestId id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return nullptr;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers.erase(it);
        curl_multi_remove_handle(multi, t->easy);
        return t;
    }

    void Poll() {
        if (transfers.empty()) return;
        int running = 0;
        CURLMcode mc = curl_multi_perform(multi, &running);
        // An error is logged and the finished transfers are still collected below.
        if (mc != CURLM_OK) PlatformLog::Error(std::string("curl_multi_perform: ") + curl_multi_strerror(mc));
        std::vector<std::pair<Completion, HttpResponse>> done;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied now because removing the easy handle, which Detach does, invalidates the
            // message that msg points to.
            const CURLcode result = msg->data.result;
            Transfer* raw = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
            if (!raw) continue;
            std::unique_ptr<Transfer> t = Detach(raw->id);
            if (!t) continue;
            done.emplace_back(std::move(t->onComplete), t->Finish(result));
        }
        // Completions run after the bookkeeping: they may start, abort or even destroy clients.
        for (auto& [fn, response] : done)
            if (fn) fn(std::move(response));
    }

    // The loop is going away: every transfer ends now, as cancelled.
    void AbandonAll() {
        loopGone = true;
        poll.Release();
        // The callbacks are gathered and run after the map is cleared, so one that looks at the
        // client finds no active transfer and, with loopGone set, cannot start another.
        std::vector<std::function<void()>> abandons;
        for (auto& [id, t] : transfers) {
            curl_multi_remove_handle(multi, t->easy);
            if (t->onAbandon) abandons.push_back(std::move(t->onAbandon));
        }
        transfers.clear();
        for (auto& fn : abandons) fn();
    }
};

HttpClient::HttpClient(MainLoop& loop) : _impl(std::make_shared<Impl>(loop)), _previous(tCurrent) {
    EnsureCurlGlobalInit();
    _impl->multi = curl_multi_init();
    if (!_impl->multi) throw std::runtime_error("curl_multi_init failed");
    // The loop callbacks hold a raw pointer to the Impl, so the destructor withdraws them unless
    // the shutdown path has already run.
    Impl* impl = _impl.get();
    _impl->poll = loop.Add(FramePhase::Input, [impl] { impl->Poll(); });
    // A condition that never holds: its only job is to hear of the scheduler's shutdown.
    _impl->shutdownWatch =
        loop.GetScheduler().WaitUntil([] { return false; }, [] {}, [impl] { impl->AbandonAll(); });
    // Set last, so a constructor that throws leaves the former client current.
    tCurrent = this;
}

HttpClient::~HttpClient() {
    // Clients on one thread nest like a stack, so they are to be destroyed in reverse order of
    // creation.
    if (tCurrent == this) tCurrent = _previous;
    Impl& impl = *_impl;
    std::vector<std::function<void()>> abandons;
    for (auto& [id, t] : impl.transfers) {
        curl_multi_remove_handle(impl.multi, t->easy);
        if (t->onAbandon) abandons.push_back(std::move(t->onAbandon));
    }
    impl.transfers.clear();
    if (!impl.loopGone) {
        impl.loop.GetScheduler().Cancel(impl.shutdownWatch);
        impl.poll.Dispose();
        // Waiters resume on the next frame, never inside this destructor.
        for (auto& fn : abandons) impl.loop.GetScheduler().Post(fn, fn);
    } else {
        for (auto& fn : abandons) fn();
    }
    // Both shutdown and the loop above remove the easy handles first, as curl requires before the
    // multi handle is cleaned up.
    curl_multi_cleanup(impl.multi);
}

HttpClient& HttpClient::Current() {
    if (!tCurrent) throw std::logic_error("No HttpClient exists on this thread");
    return *tCurrent;
}

HttpClient* HttpClient::TryCurrent() {
    return tCurrent;
}

size_t HttpClient::ActiveCount() const {
    return _impl->transfers.size();
}

HttpClient::RequestId HttpClient::Start(HttpRequest request, Completion onComplete,
                                        std::function<void()> onAbandon) {
    // Neither callback is kept in this case, so neither will run. Real ids start at 1, which
    // leaves 0 free for this answer.
    if (!_impl->CanStart()) return 0;
    auto t = std::make_unique<Transfer>();
    t->id = _impl->nextId++;
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("curl_easy_init failed");
    t->requestBody = std::move(request.body);
    t->maxResponseBytes = request.maxResponseBytes;
    t->onComplete = std::move(onComplete);
    t->onAbandon = std::move(onAbandon);
    // Configure reads the body and the size limit from the transfer, so both must be in place
    // before it. The body must not change afterwards, because curl keeps a pointer to it.
    t->Configure(request);
    CURLMcode mc = curl_multi_add_handle(_impl->multi, t->easy);
    if (mc != CURLM_OK)
        throw std::runtime_error(std::string("curl_multi_add_handle: ") + curl_multi_strerror(mc));
    RequestId id = t->id;
    _impl->transfers.emplace(id, std::move(t));
    return id;
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion onComplete) {
    return Start(std::move(request), std::move(onComplete), {});
}

bool HttpClient::Abort(RequestId id) {
    // The detached transfer is destroyed at once, and its callbacks go with it uncalled.
    return _impl->Detach(id) != nullptr;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto tcs = std::make_shared<TaskCompletionSource<HttpResponse>>();
    RequestId id = Start(
        std::move(request), [tcs](HttpResponse r) { tcs->TrySetResult(std::move(r)); },
        [tcs] { tcs->TrySetCanceled(); });
    // No transfer was started, so nothing would ever complete the task; the caller sees a
    // cancellation instead.
    if (id == 0) throw OperationCanceledException();
    Subscription registration;
    if (token.CanBeCanceled()) {
        // A weak reference lets the registration outlive the client without keeping it alive.
        std::weak_ptr<Impl> weak = _impl;
        registration = token.Register([weak, id, tcs] {
            auto impl = weak.lock();
            if (!impl || !impl->Detach(id)) return;  // already ended or abandoned
            auto cancel = [tcs] { tcs->TrySetCanceled(); };
            // Posting keeps the waiter from resuming inside the code that cancels the token. Once
            // the loop is shutting down, the cancellation is made directly.
            if (impl->CanStart())
                impl->loop.GetScheduler().Post(cancel, cancel);
            else
                cancel();
        });
    }
    // The registration is a local of this coroutine, so it lives across the wait and the token can
    // abort the transfer until the response arrives.
    HttpResponse response = co_await tcs->GetTask();
    co_return response;
}

}  // namespace platform
