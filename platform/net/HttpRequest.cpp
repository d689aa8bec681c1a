/*
 * Builds outgoing HTTP requests and keeps their header list well formed. The factories start from
 * a default request, so the time-out and size limit keep their defaults, and those that need a
 * header set it through SetRequestHeader. That method checks name and value before it looks for an
 * existing entry, and lookup uses the same case-insensitive match.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <stdexcept>

#include "platform/net/FormEncoding.h"

namespace platform {
namespace {

// Folds only A to Z, so the result does not depend on the locale. The size test comes first
// because std::equal reads as many characters from b as a holds.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

void CheckHeader(std::string_view name, std::string_view value) {
    // all_of is true for an empty range, so the empty name needs its own test.
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar))
        throw std::invalid_argument("HTTP header name is not a token: '" + std::string(name) + "'");
    // A CR or LF would end the header line early on the wire and turn the rest of the value into
    // another header.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("HTTP header value holds a line break: " + std::string(name));
}

}  // namespace

std::string_view ToString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
    }
    return "?";
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.method = HttpMethod::Get;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string_view formText) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = FormEncoding::Encode(formText);
    r.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return r;
}

HttpRequest HttpRequest::Put(std::string url, std::string bytes) {
    HttpRequest r;
    r.method = HttpMethod::Put;
    r.url = std::move(url);
    r.body = std::move(bytes);
    r.SetRequestHeader("Content-Type", "application/octet-stream");
    return r;
}

HttpRequest HttpRequest::GetImage(std::string url) {
    HttpRequest r = Get(std::move(url));
    r.SetRequestHeader("Accept", "image/*");
    return r;
}

void HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    // The check throws before the list is touched. After Put, setting "content-type" to
    // "image/png" finds the "Content-Type" entry, changes its value and keeps its place and
    // spelling.
    CheckHeader(name, value);
    for (auto& h : headers) {
        if (EqualsIgnoreCase(h.name, name)) {
            h.value = std::string(value);
            return;
        }
    }
    headers.push_back({std::string(name), std::string(value)});
}

std::optional<std::string> HttpRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& h : headers)
        if (EqualsIgnoreCase(h.name, name)) return h.value;
    return std::nullopt;
}

}  // namespace platform
