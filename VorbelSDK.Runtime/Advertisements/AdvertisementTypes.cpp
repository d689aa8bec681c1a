/*
 * Turns ad formats, page load states and placement descriptions into short text. The enum
 * overloads return string literals, so callers may keep the pointer and must not free it.
 */
#include "VorbelSDK.Runtime/Advertisements/AdvertisementTypes.h"

namespace VorbelGames::Advertisements {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::None:
            return "None";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedVideo:
            return "RewardedVideo";
    }
    // Reached only by a value outside the enum, such as an integer 9 cast to AdFormat.
    return "?";
}

const char* ToString(PageLoadState state) {
    switch (state) {
        case PageLoadState::None:
            return "None";
        case PageLoadState::Ready:
            return "Ready";
        case PageLoadState::Closed:
            return "Closed";
        case PageLoadState::Loading:
            return "Loading";
        case PageLoadState::NotLoading:
            return "NotLoading";
        case PageLoadState::NoFill:
            return "NoFill";
        case PageLoadState::LoadingTimeout:
            return "LoadingTimeout";
        case PageLoadState::Error:
            return "Error";
    }
    return "?";
}

std::string PlacementDesc::ToString() const {
    // The namespace qualifier is needed: inside this member, a plain ToString would find the
    // member itself, which hides the free functions.
    return Name + " : (" + Advertisements::ToString(Format) + ", " + Id + ")";
}

}  // namespace VorbelGames::Advertisements
