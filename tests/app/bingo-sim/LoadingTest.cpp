// A headless match maps the C and C++ runtimes and fmt only: the display, audio, video, network
// and crypto libraries are not loaded before main (the stubs load them on first use, and the
// screenshot tests show that use still works).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/support/ShellRun.h"

namespace {

std::vector<std::string> LibrariesInitialised(const std::string& output) {
    std::vector<std::string> libraries;
    std::istringstream lines(output);
    const std::string marker = "calling init: ";
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(marker);
        if (at == std::string::npos) continue;
        const std::string path = line.substr(at + marker.size());
        libraries.push_back(path.substr(path.rfind('/') + 1));
    }
    return libraries;
}

bool Allowed(const std::string& library) {
    for (const char* prefix : {"ld-linux", "libc.so", "libm.so", "libgcc_s.so", "libstdc++.so", "libfmt.so",
                               "libasan.so", "libubsan.so"}) {
        if (library.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

TEST(LoadingTest, AHeadlessMatchMapsOnlyTheRuntimes) {
#if !defined(__x86_64__) || !defined(__linux__)
    GTEST_SKIP() << "the lazy-loading stubs are built for x86-64 Linux only";
#endif
#if defined(BINGO_SHARED_LIBS)
    // The project's own shared objects name the media and network libraries they use, so the
    // loader maps those before main; the static builds (dev, release) show the lazy loading.
    GTEST_SKIP() << "built with shared libraries";
#endif
    const auto run = test_support::Shell("LD_DEBUG=libs " + std::string(BINGO_SIM_EXE) + " --seed 1");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto libraries = LibrariesInitialised(run.out);
    ASSERT_FALSE(libraries.empty()) << "no loader trace in:\n" << run.out;
    for (const auto& library : libraries) EXPECT_TRUE(Allowed(library)) << library << " was mapped";
}
