#pragma once
// One HTTP request as the client sends it, and the answer it gets back. Headers keep the order in
// which they were set; setting a header again replaces its value where it stands.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put };

std::string_view ToString(HttpMethod method);

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

class HttpRequest {
public:
    // Answers larger than this end as a network error, so a broken server cannot exhaust memory.
    static constexpr size_t DEFAULT_MAX_RESPONSE_BYTES = size_t{64} * 1024 * 1024;

    static HttpRequest Get(std::string url);
    // The text travels form-encoded (see FormEncoding), with "application/x-www-form-urlencoded"
    // as the content type until a caller sets another.
    static HttpRequest Post(std::string url, std::string_view formText);
    // The bytes travel as they are, typed "application/octet-stream" until a caller sets another.
    static HttpRequest Put(std::string url, std::string bytes);
    // A GET that asks for an image; the answer body holds the encoded image bytes.
    static HttpRequest GetImage(std::string url);

    // Replaces the value of a header of the same name (case-insensitive) in place, else appends it.
    // A name that is not an HTTP token, or a line break in either, is a programming error.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // 0: no time-out at all (the default). Tests and tools may bound a request with it.
    double timeoutSeconds = 0;
    size_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;
};

struct HttpResponse {
    // No HTTP answer came back (refused, unreachable, reset, timed out, aborted, too large).
    bool isNetworkError = false;
    // An answer came back with a status of 400 or more.
    bool isHttpError = false;
    long statusCode = 0;
    // The transport's text for a network error, or the status line ("HTTP/1.1 500 Internal Server
    // Error") for an HTTP error; empty on success.
    std::string error;
    std::string contentType;
    // The answer body: text for the server's JSON, raw bytes for images.
    std::string body;

    bool IsSuccess() const { return !isNetworkError && !isHttpError; }
    std::span<const uint8_t> Bytes() const {
        return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
    }
};

}  // namespace platform
