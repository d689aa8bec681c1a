#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/common/BatchRunner.h"
#include "app/common/BatchSummary.h"
#include "tests/app/common/MatchTestUtil.h"

namespace app::test {
namespace {

// How many matches the soak plays: BINGO_SOAK_MATCHES, else the full thousand. CI runs a short
// soak under the unit label; the full one has the soak label of its own.
int SoakMatches() {
    const char* text = std::getenv("BINGO_SOAK_MATCHES");
    if (text == nullptr || *text == '\0') return 1000;
    const int matches = std::stoi(text);
    if (matches < 1) throw std::invalid_argument("BINGO_SOAK_MATCHES must be at least 1");
    return matches;
}

// Monkeys on one and two cards: every match must end and hand control back. Under the asan preset
// this is the memory and undefined-behaviour soak of the whole application.
TEST(MonkeySoakTest, EveryMonkeyMatchEnds) {
    const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    const auto batch = RunBatch(1, SoakMatches(), threads, [](uint64_t seed) {
        GameParamList params;
        if (seed % 3 == 0) params = {{"CardCount", "2"}};
        return PlayHeadlessMatch(Quiet("monkey", seed, params));
    });
    BatchSummary summary = Summarise(batch);
    for (const auto& f : summary.failures) ADD_FAILURE() << "seed " << f.seed << ": " << f.error;
    EXPECT_EQ(summary.failed, 0);
    EXPECT_GT(summary.endReasons["timeover"], 0);
    EXPECT_GT(summary.endReasons["quit"], 0);
    std::printf("%s\n", SummaryJson(summary).c_str());
}

}  // namespace
}  // namespace app::test
