/*
 * Tests the path of a link out of the program: the check that admits it, the form in which it is
 * logged, and the openers that act on it. XdgUrlOpener is tried with a small shell script that
 * records its arguments in a file, which the test waits for. RecordingUrlOpener only remembers and
 * logs.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using platform::UrlOpener;

TEST(UrlOpener, OnlyPlainHttpAndHttpsLinksAreOpenable) {
    // A link needs an http or https scheme in any letter case, right at its start, followed by a
    // host. Spaces and control characters, including 0x7f, are refused anywhere. The last entry
    // has 9020 characters and fails on length alone.
    const std::pair<std::string, bool> cases[] = {
        {"https://www.vorbelgames.com", true},
        {"http://api.vorbelgames.com:8443/CP/Gateway?st=1&bundleID=com.a.b", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://example.com/?q=$(reboot);`id`|x", true},  // one argument, no shell: harmless
        {"https://", false},
        {"https:///path", false},
        {"http://?q", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nX-Injected: 1", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\x7f"), false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.a.b", false},
        {"-https://example.com", false},
        {"ftp://example.com", false},
        {"", false},
        {"https://example.com/" + std::string(9000, 'a'), false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(UrlOpener::IsOpenableUrl(url), openable) << url;
}

TEST(UrlOpener, ForLogHidesControlCharactersAndCutsLongLinks) {
    // The newline and the escape character each become one question mark, so a link cannot break
    // or colour a log line.
    EXPECT_EQ(UrlOpener::ForLog("https://a/\nb\x1b"), "https://a/?b?");
    // 600 characters are cut to 512, and the dots come on top, which makes 515.
    EXPECT_EQ(UrlOpener::ForLog(std::string(600, 'x')), std::string(512, 'x') + "...");
}

// A stand-in for xdg-open that writes how many arguments it got and the first one.
std::filesystem::path WriteRecorderProgram(const devicetest::TempFolder& folder) {
    const std::filesystem::path out = folder.Path() / "args.txt";
    // The script writes to a .tmp name and then renames it, so once args.txt exists it is
    // complete.
    folder.Write("fake-open", "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > '" + out.string() +
                                  ".tmp'\nmv '" + out.string() + ".tmp' '" + out.string() + "'\n");
    // A file written through a stream has no execute permission, so the mode is set before the
    // path is handed out.
    const std::filesystem::path program = folder.Path() / "fake-open";
    ::chmod(program.c_str(), 0700);
    return program;
}

bool WaitForFile(const std::filesystem::path& file) {
    // Ten seconds is only the limit for a failure; normally the loop ends within a few polls. The
    // steady clock is unaffected by changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(XdgUrlOpener, PassesTheLinkAsOneArgumentWithoutAShell) {
    devicetest::TempFolder folder;
    platform::XdgUrlOpener opener(WriteRecorderProgram(folder).string());
    // The semicolon, pipe, quotes and $( ) all mean something to a shell. Had one parsed the text,
    // the recorded argument would be split or altered.
    const std::string url = "https://example.com/?a=1;touch${IFS}pwned&b='x'|$(id)";
    ASSERT_TRUE(opener.Open(url));
    // The program runs as a separate process, so its output need not exist when Open returns.
    ASSERT_TRUE(WaitForFile(folder.Path() / "args.txt"));
    EXPECT_EQ(folder.Read("args.txt"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

TEST(XdgUrlOpener, AMissingProgramIsLoggedAndReported) {
    devicetest::LogCapture log;
    platform::XdgUrlOpener opener("/nonexistent/xdg-open");
    // The failed start is reported to the caller, not only to the log.
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.AnyContains("cannot start /nonexistent/xdg-open to open https://example.com"));
}

TEST(RecordingUrlOpener, RecordsAndLogs) {
    devicetest::LogCapture log;
    platform::RecordingUrlOpener opener;
    EXPECT_TRUE(opener.Open("https://example.com/a"));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/a"});
    // Compares the whole list, so a second log line would fail the test too.
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{"Device: open link (no browser attached): https://example.com/a"});
}

}  // namespace
