#pragma once
// Progress of a long batch on a stream (stderr): on a terminal, one line rewritten in place at
// most a few times a second (done, rate, time left); elsewhere (a log file, a scheduler's output)
// a single line at the end, so logs are not flooded.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

namespace app::report {

class ProgressMeter {
public:
    // `interactive`: rewrite a line in place while the batch runs (a terminal).
    ProgressMeter(std::FILE* out, bool interactive, std::string what);

    // From any thread, after a match: `done` of `count` are finished.
    void Tick(long done, long count);
    // The closing line: "<what>: 10,000 matches in 24.3 s (412 a second)".
    void Finish(long count);

    // "1,234 / 10,000 matches  412/s  0:21 left"
    static std::string Line(long done, long count, double seconds);

private:
    std::FILE* _out;
    bool _interactive;
    std::string _what;
    std::mutex _mutex;
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _lastShown;
    bool _shown = false;
};

// Whether the stream is a terminal.
bool IsTerminal(std::FILE* stream);

}  // namespace app::report
