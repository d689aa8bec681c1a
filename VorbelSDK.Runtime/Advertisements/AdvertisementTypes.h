#pragma once
// The advertisement formats, the load states of an ad page and the description of one placement.
#include <cstdint>
#include <string>

namespace VorbelGames::Advertisements {

enum class AdFormat : int32_t { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3 };

enum class PageLoadState : int32_t {
    None = 0,
    Ready = 1,
    Closed = 2,
    Loading = 3,
    NotLoading = 4,
    NoFill = 5,
    LoadingTimeout = 6,
    Error = 7,
};

const char* ToString(AdFormat format);
const char* ToString(PageLoadState state);

// One ad page of the application: its name, the network's placement identifier, its format and
// where its ad stands.
struct PlacementDesc {
    std::string Name;
    std::string Id;
    AdFormat Format = AdFormat::None;
    PageLoadState LoadState = PageLoadState::NotLoading;

    // "<name> : (<format>, <id>)"
    std::string ToString() const;
};

}  // namespace VorbelGames::Advertisements
