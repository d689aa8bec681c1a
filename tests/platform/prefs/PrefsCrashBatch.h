#pragma once
// One numbered batch of the crash test: the batch's own entry (kept forever), a set of shared
// entries that every batch overwrites, and a marker that each batch moves from the previous key
// to its own. A torn save would show as a mix of two batches.
#include <string>

#include "platform/prefs/PlayerPrefsStore.h"

struct PrefsCrashBatch {
    static constexpr const char* LAST_KEY = "batch";
    static constexpr int SHARED_COUNT = 12;

    static std::string OwnKey(int batch) { return "own" + std::to_string(batch); }
    static std::string MarkerKey(int batch) { return "marker" + std::to_string(batch); }
    static std::string SharedKey(int i) { return "shared" + std::to_string(i); }
    // Lengths vary so that saves span different numbers of pages.
    static std::string Payload(int batch) {
        return std::string(static_cast<size_t>(batch % 97) * 13 + 1, char('a' + batch % 26));
    }
    static int SharedValue(int batch, int i) { return batch * 100 + i; }

    static void Write(platform::PlayerPrefsStore& store, int batch) {
        store.SetString(OwnKey(batch), Payload(batch));
        for (int i = 0; i < SHARED_COUNT; ++i) store.SetInt(SharedKey(i), SharedValue(batch, i));
        store.DeleteKey(MarkerKey(batch - 1));
        store.SetInt(MarkerKey(batch), batch);
        store.SetInt(LAST_KEY, batch);
    }
};
