/*
 * Checks that per-thread services are reset in a fixed order and that shipping code registers its
 * thread_locals. Five entries at namespace scope register themselves during static initialisation,
 * and their callbacks append to one shared list, which the order test clears before ResetAll and
 * compares afterwards. The last test works on source text instead: it walks the shipping folders
 * and counts matching lines in each file.
 */
#include "platform/core/ThreadServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// A function-local static is built on first use, so the list exists however early a callback asks
// for it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Registered in neither stage nor name order, as files would be.
const ThreadServiceEntry LATE{ResetStage::Diagnostics, "test.a", [] { Calls().push_back("diagnostics a"); }};
const ThreadServiceEntry VIEW_B{ResetStage::Views, "test.b", [] { Calls().push_back("views b"); }};
const ThreadServiceEntry STORE{ResetStage::Stores, "test.a.store", [] { Calls().push_back("stores a"); }};
const ThreadServiceEntry VIEW_A{ResetStage::Views, "test.a.view", [] { Calls().push_back("views a"); }};
const ThreadServiceEntry OWNER{ResetStage::Owners, "test.z", [] { Calls().push_back("owners z"); }};

TEST(ThreadServices, ResetAllGoesByStageThenByNameWhateverTheOrderOfRegistration) {
    Calls().clear();
    ThreadServices::ResetAll();
    // Stage outranks name: test.z comes first because its stage is Owners, test.a last because its
    // stage is Diagnostics. Within Views, test.a.view precedes test.b although it was registered
    // later.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"owners z", "views a", "views b", "stores a", "diagnostics a"}));

    const std::vector<ThreadService> all = ThreadServices::Registered();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const ThreadService& x, const ThreadService& y) {
        return x.stage != y.stage ? x.stage < y.stage : x.name < y.name;
    }));
}

TEST(ThreadServices, ANameRegisteredTwiceIsRefused) {
    // VIEW_B already holds test.b in the Views stage; asking for it under Services still throws,
    // so a name is unique across stages.
    EXPECT_THROW(ThreadServices::Register(ResetStage::Services, "test.b", [] {}), std::logic_error);
}

bool DeclaresThreadLocal(const std::string& line) {
    const size_t at = line.find("thread_local");
    // rfind looks for a // that starts at or before the word, so a mention inside a trailing
    // comment does not count.
    return at != std::string::npos && line.rfind("//", at) == std::string::npos;
}

bool Registers(const std::string& line) {
    return line.find("const platform::ThreadServiceEntry ") != std::string::npos ||
           line.find("ThreadServices::Register(") != std::string::npos;
}

// Every thread_local of the shipping code is a registered service, or says why it is none. A new
// per-thread service that forgets to register fails here.
TEST(ThreadServices, EveryThreadLocalOfTheShippingCodeIsRegisteredOrSaysWhyNot) {
    namespace fs = std::filesystem;
    const fs::path source = BINGO_SOURCE_DIR;
    const std::string marker = "// Not a thread service: ";
    std::vector<std::string> unaccounted;
    for (const char* folder : {"platform", "VorbelSDK.Runtime", "vorbel.ui.runtime",
                               "vorbel.navigation.runtime", "MasterData", "game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            std::ifstream in(path);
            size_t registrations = 0, unmarked = 0;
            std::string previous;
            // The previous line is updated after the body, so the marker counts only directly
            // above the declaration.
            for (std::string line; std::getline(in, line); previous = line) {
                if (Registers(line)) ++registrations;
                if (DeclaresThreadLocal(line) && previous.find(marker) == std::string::npos) ++unmarked;
            }
            // Totals are compared per file, not paired: two unmarked and one registration give 2 >
            // 1 and a report, one of each passes.
            if (unmarked > registrations)
                unaccounted.push_back(fs::relative(path, source).string() + ": " + std::to_string(unmarked) +
                                      " thread_local(s), " + std::to_string(registrations) + " registered");
        }
    }
    EXPECT_TRUE(unaccounted.empty()) << ::testing::PrintToString(unaccounted);
}

}  // namespace
}  // namespace platform
