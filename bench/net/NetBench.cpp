// Costs on the main thread per server answer: form-encoding a request text, and parsing and
// reading a campaign list answer.
#include <benchmark/benchmark.h>

#include <string>

#include "VorbelSDK.Runtime/Server/ServerRecords.h"
#include "platform/json/JsonValue.h"
#include "platform/net/FormEncoding.h"

namespace {

// Builds a successful answer with the same list under all four keys, so the text holds four times
// as many records as asked: 1 gives 4, 20 gives 80. The index goes into the name and bundle id,
// which keeps the records of one list distinct.
std::string CampaignAnswer(int apps) {
    std::string list = "[";
    for (int i = 0; i < apps; ++i) {
        // The comma goes before every record but the first, as JSON allows none after the last.
        if (i) list += ",";
        list +=
            R"({"name":"Game )" + std::to_string(i) +
            R"(","desc":"A fine game","skillzID":"123","appleID":"456","bundleID":"com.vorbelgames.g)" +
            std::to_string(i) +
            R"(","iconUrl":"https://cdn.example/icons/g.png","iconChangeCount":2,"videoUrl":"https://cdn.example/v.mp4","isNew":true,"weight":10,"link":"https://example/l"})";
    }
    list += "]";
    return R"({"data":{"videoApps":)" + list + R"(,"mainApps":)" + list + R"(,"skillzApps":)" + list +
           R"(,"storeApps":)" + list + R"(},"error":""})";
}

// The text is built before the loop, so only the encoding is timed. The byte rate counts the input
// text, not the longer encoded result.
void BM_FormEncode(benchmark::State& state) {
    const std::string text = CampaignAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(platform::FormEncoding::Encode(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FormEncode)->Arg(1)->Arg(20);

void BM_ParseCampaignAnswer(benchmark::State& state) {
    const std::string text = CampaignAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The parsed tree lives for one iteration, so the time covers building it, reading the
        // records from it and freeing it.
        platform::JsonParseResult parsed = platform::Json::Parse(text);
        benchmark::DoNotOptimize(VorbelGames::ResponseCampaignList::FromJson(parsed.value));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseCampaignAnswer)->Arg(1)->Arg(20);

}  // namespace
