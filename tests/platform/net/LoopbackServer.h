#pragma once
// Loopback stand-ins for a web server in tests: a cpp-httplib server with canned answers that
// records what it receives, a raw socket server that records requests byte for byte (header order
// included) or misbehaves, and the URL of a port nobody listens on. Plus a loop driver that lets
// real time pass, since transfers need it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainLoop.h"

namespace nettest {

// Steps the loop until `done` or `seconds` of wall-clock time have passed; true when done.
inline bool RunUntilReal(platform::HeadlessLoop& loop, const std::function<bool()>& done,
                         double seconds = 30.0) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        loop.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

struct RecordedRequest {
    std::string method;
    std::string path;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    std::string body;
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

struct CannedAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    double delaySeconds = 0;
};

class HttpTestServer {
public:
    HttpTestServer() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        _server.Get(".*", handler);
        _server.Post(".*", handler);
        _server.Put(".*", handler);
        _server.set_payload_max_length(size_t{64} * 1024 * 1024);
        // One request per connection: a held keep-alive connection would delay stop() by seconds.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("test server could not bind");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpTestServer() {
        _server.stop();
        _thread.join();
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    int Port() const { return _port; }

    void Answer(const std::string& method, const std::string& path, CannedAnswer answer) {
        std::lock_guard lock(_mutex);
        _answers[method + " " + path] = std::move(answer);
    }
    std::vector<RecordedRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    size_t RequestCount(const std::string& path) const {
        std::lock_guard lock(_mutex);
        size_t n = 0;
        for (const auto& r : _requests) n += r.path == path;
        return n;
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        CannedAnswer answer{404, "", "text/plain", 0};
        {
            std::lock_guard lock(_mutex);
            _requests.push_back({req.method, req.path, req.headers, req.body});
            auto it = _answers.find(req.method + " " + req.path);
            if (it != _answers.end()) answer = it->second;
        }
        if (answer.delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
        res.status = answer.status;
        res.set_content(answer.body, answer.contentType.c_str());
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, CannedAnswer> _answers;
    std::vector<RecordedRequest> _requests;
};

// A socket server for what cpp-httplib hides: the request exactly as sent, or a peer that hangs
// up at once or never answers.
class RawHttpServer {
public:
    enum class Mode { Reply, CloseAtOnce, NeverAnswer };

    explicit RawHttpServer(Mode mode, std::string response = {})
        : _mode(mode), _response(std::move(response)) {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(_listen, 8) != 0)
            throw std::runtime_error("raw server could not listen");
        socklen_t len = sizeof addr;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Run(); });
    }
    ~RawHttpServer() {
        _stop = true;
        _thread.join();
        close(_listen);
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void Run() {
        std::vector<int> held;  // connections kept open without an answer
        while (!_stop) {
            pollfd p{_listen, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(_listen, nullptr, nullptr);
            if (c < 0) continue;
            std::string request = ReadRequest(c);
            if (_mode == Mode::CloseAtOnce) {
                // Read the request first: closing with it unread sends a reset instead of an
                // orderly end, and the client's error text then depends on timing.
                close(c);
                continue;
            }
            {
                std::lock_guard lock(_mutex);
                _requests.push_back(request);
            }
            if (_mode == Mode::NeverAnswer) {
                held.push_back(c);
                continue;
            }
            (void)!write(c, _response.data(), _response.size());
            close(c);
        }
        for (int c : held) close(c);
    }

    std::string ReadRequest(int c) {
        std::string data;
        char buf[4096];
        size_t want = std::string::npos;
        while (!_stop) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0) break;
            data.append(buf, static_cast<size_t>(n));
            size_t head = data.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            if (want == std::string::npos) {
                size_t length = 0;
                auto pos = data.find("Content-Length: ");
                if (pos != std::string::npos && pos < head) length = std::stoul(data.substr(pos + 16));
                want = head + 4 + length;
            }
            if (data.size() >= want) break;
        }
        return data;
    }

    Mode _mode;
    std::string _response;
    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

// A loopback URL on a port that was free a moment ago: connecting is refused.
inline std::string ClosedPortUrl() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

inline std::string RawOk(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace nettest
