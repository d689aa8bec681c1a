// Protected writes and reads per second on both device stores, and the one-time key derivation.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "VorbelSDK.Runtime/Storage/ProtectedRecordCodec.h"
#include "game/storage/TQ_PlayerPrefs.h"
#include "platform/core/ThreadServices.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePlayerPrefsStore.h"

namespace {

// Times protected integer writes and reads through TQ_PlayerPrefs on a memory or SQLite store, and
// the building of the record codec from fixed secrets. The two store benchmarks make a temp
// folder, install the store their argument picks, run the timed loop and then reset the thread
// services. Installing must come first, because the TQ_PlayerPrefs calls name no store of their
// own.
platform::PrefsSecrets BenchSecrets() {
    return {"00112233445566778899aabbccddeeff", "ffeeddccbbaa99887766554433221100", {1, 2, 3, 4, 5, 6, 7, 8}};
}

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name only once
        // this call has succeeded.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// Installs the store of the benchmark's argument: 0 memory, 1 SQLite on a temp folder.
void Install(const benchmark::State& state, const BenchFolder& folder) {
    if (state.range(0) == 0) {
        platform::PlayerPrefs::UseMemoryStore(BenchSecrets());
    } else {
        platform::PlayerPrefs::UseStore(platform::SqlitePlayerPrefsStore::Open(folder.path / "prefs.sqlite"),
                                        BenchSecrets());
    }
    TQ_PlayerPrefs::GetInt("warm-up");  // the key derivation is measured on its own
}

void BM_ProtectedSetInt(benchmark::State& state) {
    BenchFolder folder;
    Install(state, folder);
    int32_t value = 0;
    // The value goes up before each write (1, 2, 3), so no write repeats the one before.
    for (auto _ : state) TQ_PlayerPrefs::SetInt("KEY_PLAY_COUNT", ++value);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "memory" : "sqlite, saved each write");
    // Runs while the folder still exists; its destructor deletes the files at the end of this
    // scope.
    platform::ThreadServices::ResetAll();
}
// Wall time is used because CPU time would leave out waits for the disk.
BENCHMARK(BM_ProtectedSetInt)->Arg(0)->Arg(1)->UseRealTime();

void BM_ProtectedGetInt(benchmark::State& state) {
    BenchFolder folder;
    Install(state, folder);
    TQ_PlayerPrefs::SetInt("KEY_PLAY_COUNT", 123456);
    for (auto _ : state) benchmark::DoNotOptimize(TQ_PlayerPrefs::GetInt("KEY_PLAY_COUNT"));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "memory" : "sqlite");
    platform::ThreadServices::ResetAll();
}
BENCHMARK(BM_ProtectedGetInt)->Arg(0)->Arg(1);

void BM_KeyDerivation(benchmark::State& state) {
    const platform::PrefsSecrets secrets = BenchSecrets();
    for (auto _ : state) {
        // Built inside the loop, so each iteration pays for the constructor again.
        VorbelGames::Utility::ProtectedRecordCodec codec(secrets);
        benchmark::DoNotOptimize(codec.SaltForKey().data());
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
