// Writes numbered batches to a device store until it is killed, telling its parent on stdout
// ("ready", then each batch number) once a batch's Save() has returned.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/prefs/SqlitePlayerPrefsStore.h"
#include "tests/platform/prefs/PrefsCrashBatch.h"

namespace {

void Tell(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 1;
    }
    auto store = platform::SqlitePlayerPrefsStore::Open(argv[1]);
    if (!store->IsPersistent() || !store->MovedAsidePath().empty()) return 2;
    Tell("ready");
    for (int batch = store->GetInt(PrefsCrashBatch::LAST_KEY) + 1;; ++batch) {
        PrefsCrashBatch::Write(*store, batch);
        if (!store->Save()) return 4;
        Tell(std::to_string(batch));
    }
}
