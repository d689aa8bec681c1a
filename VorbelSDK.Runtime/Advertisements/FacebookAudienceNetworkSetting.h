#pragma once
// The advertiser-tracking switch of one ad network's settings. No such network is in this build,
// so the switch has nothing to reach and does nothing; it is kept for applications that call it.
namespace VorbelGames::Advertisements {

class FacebookAudienceNetworkSetting {
public:
    static void SetAdvertiserTrackingEnabled(bool value) { (void)value; }
};

}  // namespace VorbelGames::Advertisements
