// Whole-file reads and writes: the bound is kept, a missing or non-regular path gives none, kernel
// files that report a size of 0 are still read to their end, and a write replaces the file whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/FileIo.h"

namespace {

namespace fs = std::filesystem;

TEST(FileIo, ReadsWholeFilesWithinTheBoundAndNothingElse) {
    // The process id keeps test runs that overlap out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("file-io-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string text(40000, 'x');  // more than one read chunk
    std::ofstream(dir / "f", std::ios::binary) << text;
    // Opening the stream is enough to create a file of zero length.
    std::ofstream(dir / "empty", std::ios::binary);

    EXPECT_EQ(platform::ReadWholeFile(dir / "f"), text);
    EXPECT_EQ(platform::ReadWholeFile(dir / "f", text.size()), text);
    // The bound is inclusive: 40000 bytes pass a bound of 40000, while 39999 gives no value at all
    // rather than a shortened text.
    EXPECT_EQ(platform::ReadWholeFile(dir / "f", text.size() - 1), std::nullopt);
    // An empty file is a successful read, distinct from the nullopt of a missing one.
    EXPECT_EQ(platform::ReadWholeFile(dir / "empty"), std::string());
    EXPECT_EQ(platform::ReadWholeFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile(dir), std::nullopt);  // a folder
    fs::remove_all(dir);

    // Only systems with a proc file system have this path; elsewhere the check is skipped.
    if (fs::exists("/proc/self/status")) {
        const auto status = platform::ReadWholeFile("/proc/self/status");
        ASSERT_TRUE(status);
        EXPECT_NE(status->find("Pid:"), std::string::npos);
    }
}

TEST(FileIo, WriteWholeFileReplacesTheFileAndLeavesNoPartBehind) {
    const fs::path dir = fs::temp_directory_path() / ("file-io-write-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "f.txt";
    // The result is an error text, so nullopt means success. The first text is the longer one, so
    // a tail left by it would show in the second read.
    EXPECT_EQ(platform::WriteWholeFile(file, "first, longer"), std::nullopt);
    EXPECT_EQ(platform::WriteWholeFile(file, "second"), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile(file), "second");
    EXPECT_FALSE(fs::exists(dir / "f.txt.part"));

    // A missing parent folder is not created; the write fails and its message names the path.
    const std::optional<std::string> error = platform::WriteWholeFile(dir / "no-such-folder" / "f", "x");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no-such-folder"), std::string::npos) << *error;
    fs::remove_all(dir);
}

TEST(FileIo, WriteAllWritesEveryByteAndReportsAClosedDescriptor) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    EXPECT_TRUE(platform::WriteAll(fds[1], "hello"));
    // Zero-filled and larger than the five bytes read, so the text stays terminated for the string
    // comparison.
    char got[8] = {};
    EXPECT_EQ(::read(fds[0], got, sizeof got), 5);
    EXPECT_STREQ(got, "hello");
    ::close(fds[0]);
    ::close(fds[1]);
    // The descriptor itself is closed, so the write fails with an error instead of raising
    // SIGPIPE.
    EXPECT_FALSE(platform::WriteAll(fds[1], "x"));
}

}  // namespace
