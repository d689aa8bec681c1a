// The report's page as a person opens it: bingo-sim writes a small report and headless Chromium
// loads index.html from disk with every network path it has turned off; the page's own check
// must say that every plot was drawn. Skipped when this machine has no chromium.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ShellRun {
    int status = -1;
    std::string out;
};

ShellRun Shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string FindChromium() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        const ShellRun found = Shell(std::string("command -v ") + name + " 2>/dev/null");
        if (found.status == 0 && !found.out.empty()) return found.out.substr(0, found.out.find('\n'));
    }
    return {};
}

fs::path TempFolder(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

TEST(ReportPage, ChromiumDrawsEveryPlotWithoutAnError) {
    const std::string chromium = FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "no chromium on this machine (scripts/install-deps installs Debian's)";
    const fs::path report = TempFolder("bingo-page");
    const fs::path profile = TempFolder("bingo-chromium");
    ASSERT_FALSE(report.empty());
    ASSERT_FALSE(profile.empty());

    const ShellRun sim =
        Shell(std::string(BINGO_SIM_EXE) +
              " --matches 3 --threads 2 --bots perfect,human --sweep PlayTime=6,9 --report " +
              report.string() + " 2>&1");
    ASSERT_EQ(sim.status, 0) << sim.out;
    size_t plots = 0;
    for (const auto& entry : fs::directory_iterator(report)) plots += entry.path().extension() == ".svg";
    ASSERT_EQ(plots, 7u);  // two histograms, parts, end reasons, two play-time plots, variance

    std::string command =
        chromium +
        " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
        " --disable-component-update --disable-sync --user-data-dir=" +
        profile.string();
    // Chromium's sandbox refuses to start as root.
    if (geteuid() == 0) command += " --no-sandbox";
    command +=
        " --virtual-time-budget=5000 --dump-dom file://" + (report / "index.html").string() + " 2>/dev/null";
    const ShellRun page = Shell(command);
    fs::remove_all(profile);
    ASSERT_EQ(page.status, 0) << page.out.substr(0, 2000);

    std::smatch status;
    ASSERT_TRUE(std::regex_search(page.out, status, std::regex("<p id=\"status\"[^>]*>([^<]*)</p>")))
        << page.out.substr(0, 2000);
    EXPECT_EQ(status[1].str(), "ok: " + std::to_string(plots) + " plots drawn");
    fs::remove_all(report);
}

}  // namespace
