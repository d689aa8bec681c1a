// Whole-file reads: the bound is kept, a missing or non-regular path gives none, and kernel files
// that report a size of 0 are still read to their end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/FileIo.h"

namespace {

namespace fs = std::filesystem;

TEST(FileIo, ReadsWholeFilesWithinTheBoundAndNothingElse) {
    const fs::path dir = fs::temp_directory_path() / ("file-io-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string text(40000, 'x');  // more than one read chunk
    std::ofstream(dir / "f", std::ios::binary) << text;
    std::ofstream(dir / "empty", std::ios::binary);

    EXPECT_EQ(platform::ReadWholeFile(dir / "f"), text);
    EXPECT_EQ(platform::ReadWholeFile(dir / "f", text.size()), text);
    EXPECT_EQ(platform::ReadWholeFile(dir / "f", text.size() - 1), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile(dir / "empty"), std::string());
    EXPECT_EQ(platform::ReadWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile(dir), std::nullopt);  // a folder
    fs::remove_all(dir);

    if (fs::exists("/proc/self/status")) {
        const auto status = platform::ReadWholeFile("/proc/self/status");
        ASSERT_TRUE(status);
        EXPECT_NE(status->find("Pid:"), std::string::npos);
    }
}

TEST(FileIo, WriteAllWritesEveryByteAndReportsAClosedDescriptor) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    EXPECT_TRUE(platform::WriteAll(fds[1], "hello"));
    char got[8] = {};
    EXPECT_EQ(::read(fds[0], got, sizeof got), 5);
    EXPECT_STREQ(got, "hello");
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_FALSE(platform::WriteAll(fds[1], "x"));
}

}  // namespace
