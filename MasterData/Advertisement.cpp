/*
 * Describes the advertisement table to the shared loader and turns one checked row into a record.
 * The position of a name in the list below doubles as its enum value, for parsing and printing
 * alike. Each thread has its own manager, which the thread's services reset empties.
 */
#include "MasterData/Advertisement.h"

#include "platform/core/ThreadServices.h"

#include <memory>

namespace MasterData {
namespace {

const std::vector<const char*> kPageTypes = {"None", "Banner", "Interstitial", "Rewarded"};

}  // namespace

const char* ToString(AdPageType type) {
    const auto i = static_cast<size_t>(type);
    return i < kPageTypes.size() ? kPageTypes[i] : "?";
}

const TableSpec& Advertisement::Spec() {
    static const TableSpec spec{"AdvertisementManager",
                                "Advertisement",
                                {"Index", "Name", "PageType", "Aos", "Ios"},
                                "Test: AdvertisementManager catch: {0} : {1}",
                                "{0} = {1}"};
    return spec;
}

Advertisement Advertisement::Read(const TableRow& row) {
    Advertisement ad;
    ad.Index = row.Int(0);
    ad.Name = row.Text(1);
    // The reader gives back the position of the matching name, so "Rewarded" becomes 3 and the
    // cast stays within the declared enum values.
    ad.PageType = static_cast<AdPageType>(row.Enum(2, kPageTypes));
    ad.Aos = row.Text(3);
    ad.Ios = row.Text(4);
    return ad;
}

AdvertisementManager& Advertisement::Manager() {
    thread_local AdvertisementManager manager;
    return manager;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "masterdata.Advertisement",
                                              [] { Advertisement::Manager().Clear(); }};
}  // namespace

}  // namespace MasterData
