#pragma once
// The campaign views built in code, for a page or popup to place. Sizes and positions are in the
// parent's units: (x, y) is the view's centre measured from the parent's top-left corner.
#include <string>

#include "VorbelSDK.Runtime/CrossPromotion/MainCrossPromotion.h"
#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotion.h"
#include "VorbelSDK.Runtime/CrossPromotion/VideoCrossPromotion.h"

namespace VorbelGames::CrossPromotionViews {

struct Frame {
    float x = 0, y = 0, width = 0, height = 0;
    float parentWidth = 1080, parentHeight = 1920;
};

// A rounded strip with `buttons` app buttons (icon over name) side by side.
MainCrossPromotion& AddMainCrossPromotion(platform::Node& parent, const Frame& frame, int buttons);

struct ScrollCaptions {
    std::string headToHeadTab = "HEAD-TO-HEAD";
    std::string storeTab = "MORE APPS";
    std::string newHeader = "NEW";
    std::string bestHeader = "BEST";
};

// Two tabs over two list pages; the close button is the caller's (SetCloseButtonAction).
ScrollCrossPromotion& AddScrollCrossPromotion(platform::Node& parent, const Frame& frame,
                                              const ScrollCaptions& captions = {});

// The 191 × 255 video in a frame centred at (x, y), the app's name on a strip across its foot;
// the whole card a button.
VideoCrossPromotion& AddVideoCrossPromotion(platform::Node& parent, float x, float y,
                                            float parentWidth = 1080, float parentHeight = 1920);

// One list entry of the given width: icon, name and description, the whole row a button.
platform::NodePtr MakeScrollAppElement(float width);

}  // namespace VorbelGames::CrossPromotionViews
