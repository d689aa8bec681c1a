// What starting bingo-sim costs: the CPU time (user and system) of a whole process that loads,
// parses its command line and exits (--help), for bingo-sim and for bingo-sim-eager, the same
// program with every library mapped at start. Processes run one after another.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// CPU milliseconds of one run of `exe --help`, or a negative number when it failed.
double RunOnce(const char* exe) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char help[] = "--help";
    char* argv[] = {const_cast<char*>(exe), help, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void Start(benchmark::State& state, const char* exe) {
    double cpu = 0;
    for (auto _ : state) {
        const double ms = RunOnce(exe);
        if (ms < 0) {
            state.SkipWithError("the program did not run");
            return;
        }
        cpu += ms;
    }
    state.counters["process_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

void BM_StartLazy(benchmark::State& state) {
    Start(state, BINGO_SIM_EXE);
}
void BM_StartEager(benchmark::State& state) {
    Start(state, BINGO_SIM_EAGER_EXE);
}

}  // namespace

BENCHMARK(BM_StartEager)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_StartLazy)->Unit(benchmark::kMillisecond)->MinTime(2.0);
