/*
 * Turns counts of finished matches into a status line redrawn in place and one closing line. Tick
 * draws at most once per refresh interval, and only on an interactive stream; Finish wipes what
 * Tick drew and prints the totals. Both write under one mutex and measure time from the
 * construction of the meter, so it should be built just before the work starts.
 */
#include "app/common/report/ProgressMeter.h"

#include <fmt/format.h>
#include <unistd.h>

#include "app/common/report/SvgChart.h"

namespace app::report {

namespace {
constexpr auto REFRESH = std::chrono::milliseconds(250);

std::string Clock(double seconds) {
    // Rounds to the nearest second first, so 59.6 becomes 60 and prints as 1:00.
    const auto whole = static_cast<long>(seconds + 0.5);
    if (whole >= 3600) return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}
}  // namespace

bool IsTerminal(std::FILE* stream) {
    return isatty(fileno(stream)) == 1;
}

ProgressMeter::ProgressMeter(std::FILE* out, bool interactive, std::string what)
    : _out(out),
      _interactive(interactive),
      _what(std::move(what)),
      _start(std::chrono::steady_clock::now()) {}

std::string ProgressMeter::Line(long done, long count, double seconds) {
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    std::string line = fmt::format("{} / {} matches", GroupedNumber(static_cast<double>(done)),
                                   GroupedNumber(static_cast<double>(count)));
    // The rate is 0 until a match is done and time has passed; the time left would divide by it.
    if (rate > 0) {
        line += fmt::format("  {}/s", GroupedNumber(rate, rate < 10 ? 1 : 0));
        // Assumes the average rate so far: 1,000 of 10,000 in 10 s is 100/s, so the other 9,000
        // show 1:30.
        line += "  " + Clock(static_cast<double>(count - done) / rate) + " left";
    }
    return line;
}

void ProgressMeter::Tick(long done, long count) {
    if (!_interactive) return;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(_mutex);
    // The call with the full count skips the wait, so the line can reach its end.
    if (_shown && now - _lastShown < REFRESH && done < count) return;
    _lastShown = now;
    _shown = true;
    const double seconds = std::chrono::duration<double>(now - _start).count();
    // The erase code clears the tail that a longer previous line would leave.
    std::fprintf(_out, "\r%s: %s\033[K", _what.c_str(), Line(done, count, seconds).c_str());
    std::fflush(_out);
}

void ProgressMeter::Finish(long count) {
    std::lock_guard lock(_mutex);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    const double rate = seconds > 0 ? static_cast<double>(count) / seconds : 0;
    if (_interactive && _shown) std::fprintf(_out, "\r\033[K");
    std::fprintf(_out, "%s: %s matches in %s s (%s a second)\n", _what.c_str(),
                 GroupedNumber(static_cast<double>(count)).c_str(), GroupedNumber(seconds, 1).c_str(),
                 GroupedNumber(rate, 1).c_str());
    std::fflush(_out);
}

}  // namespace app::report
