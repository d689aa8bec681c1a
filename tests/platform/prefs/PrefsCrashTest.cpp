// A writer process is killed at random moments, over and over, on the same store; after each kill
// every save it reported is intact, no save is torn, and the store opens without recovery.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/prefs/SqlitePlayerPrefsStore.h"
#include "tests/platform/prefs/PrefsCrashBatch.h"
#include "tests/platform/prefs/TestFolders.h"

extern char** environ;

namespace {

constexpr int KILLS = 220;

class Writer {
public:
    explicit Writer(const std::filesystem::path& store) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        std::string program = PREFS_CRASH_WRITER, file = store.string();
        char* args[] = {program.data(), file.data(), nullptr};
        const int rc = posix_spawn(&_pid, program.c_str(), &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _out = fds[0];
        if (rc != 0) throw std::runtime_error("cannot start " + program);
    }
    ~Writer() { ::close(_out); }

    // Blocks until the writer has opened the store (or died).
    bool WaitReady() {
        while (_text.find("ready\n") == std::string::npos) {
            if (!ReadSome()) return false;
        }
        return true;
    }
    // Blocks until the writer has reported its first completed save (or died).
    bool WaitFirstSave() {
        if (!WaitReady()) return false;
        while (_text.find('\n', _text.find("ready\n") + 6) == std::string::npos) {
            if (!ReadSome()) return false;
        }
        return true;
    }
    // Kills the writer and gives the last batch it reported, or 0.
    int KillAndCollect(int& exitSignal) {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        exitSignal = WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
        while (ReadSome()) {
        }
        int last = 0;
        size_t start = 0;
        for (size_t end; (end = _text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = _text.substr(start, end - start);
            if (line != "ready") last = std::stoi(line);
        }
        return last;
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t n = ::read(_out, buffer, sizeof buffer);
        if (n <= 0) return false;
        _text.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t _pid = -1;
    int _out = -1;
    std::string _text;
};

// Every batch up to the last one saved is present and the last one is whole.
void ExpectConsistent(const platform::PlayerPrefsStore& store, int atLeast) {
    const int last = store.GetInt(PrefsCrashBatch::LAST_KEY);
    ASSERT_GE(last, atLeast) << "a reported save is missing";
    ASSERT_LE(last, atLeast + 1) << "more saves than the writer could have made";
    for (int b = 1; b <= last; ++b) {
        ASSERT_EQ(store.GetString(PrefsCrashBatch::OwnKey(b)), PrefsCrashBatch::Payload(b)) << "batch " << b;
    }
    for (int i = 0; i < PrefsCrashBatch::SHARED_COUNT; ++i) {
        ASSERT_EQ(store.GetInt(PrefsCrashBatch::SharedKey(i), -1),
                  last == 0 ? -1 : PrefsCrashBatch::SharedValue(last, i));
    }
    if (last > 0) {
        ASSERT_EQ(store.GetInt(PrefsCrashBatch::MarkerKey(last)), last);
    }
    ASSERT_FALSE(store.HasKey(PrefsCrashBatch::MarkerKey(last - 1)));
}

TEST(PrefsCrash, EverySaveSurvivesAKillAtAnyMoment) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.sqlite";
    std::mt19937 random(20240611);
    int reported = 0, killedMidSave = 0;
    for (int run = 0; run < KILLS; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        {
            Writer writer(file);
            // Half the kills land anywhere from the start (opening, recovering the journal), the
            // other half among the saves: those wait for a first save, so that a loaded machine
            // cannot turn them all into kills of a writer that is still starting.
            if (run % 2 == 1) {
                ASSERT_TRUE(writer.WaitFirstSave());
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
            int signal = 0;
            const int last = writer.KillAndCollect(signal);
            ASSERT_EQ(signal, SIGKILL) << "the writer stopped by itself";
            if (last > 0) {
                reported = last;
                ++killedMidSave;
            }
        }
        LogCapture log;
        auto store = platform::SqlitePlayerPrefsStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        ASSERT_TRUE(store->MovedAsidePath().empty());
        ASSERT_EQ(log.Count(platform::LogType::Error), 0);
        ExpectConsistent(*store, reported);
        reported = store->GetInt(PrefsCrashBatch::LAST_KEY);
    }
    // The kills must have interrupted real work, not just idle starts.
    EXPECT_GT(killedMidSave, KILLS / 4);
    std::printf("%d kills, %d among saves, %d batches saved\n", KILLS, killedMidSave, reported);
}

}  // namespace
