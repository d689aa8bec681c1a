#pragma once
// The advertisement table: which ad page plays where, and its placement identifiers per store.
#include <cstdint>
#include <string>

#include "MasterData/BaseManager.h"

namespace MasterData {

enum class AdPageType : int32_t { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
const char* ToString(AdPageType type);

class AdvertisementManager;

struct Advertisement : BaseTable {
    int32_t Index = 0;
    std::string Name;
    AdPageType PageType = AdPageType::None;
    std::string Aos;  // the Android placement identifier
    std::string Ios;  // the iOS placement identifier

    static const TableSpec& Spec();
    static Advertisement Read(const TableRow& row);
    // This thread's manager, made on first use.
    static AdvertisementManager& Manager();
};

class AdvertisementManager : public BaseManager<Advertisement> {};

}  // namespace MasterData
