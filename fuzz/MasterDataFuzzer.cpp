// The master-data tables: any text gives whole records or a TableLoadError, never half a table or
// a crash. The first byte picks the table.
#include "MasterData/Advertisement.h"
#include "MasterData/Growth.h"
#include "MasterData/LevelUp.h"
#include "MasterData/TableRow.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

namespace {
template <typename Manager>
void ParseTable(std::string_view text) {
    try {
        const auto records = Manager::Parse(text, "fuzz.tsv");
        fuzz::Check(records.items.size() == records.byIndex.size(), "every record has one index");
    } catch (const MasterData::TableLoadError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ParseTable<MasterData::AdvertisementManager>(text);
            break;
        case 1:
            ParseTable<MasterData::GrowthManager>(text);
            break;
        default:
            ParseTable<MasterData::LevelupManager>(text);
            break;
    }
    return 0;
}
