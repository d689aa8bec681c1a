#pragma once
// The items' views as the navigator and the pools find them: the golden-ball and joker popup
// templates, the cannon explosion's pool templates, and the view-set entries of the popups.
#include "game/services/navigation/NavigationViewSet.h"

class ItemViews {
public:
    // Registers the templates on this thread (idempotent).
    static void Register();
    // Adds the "ItemGoldenBallPopup" and "ItemJokerPopup" entries, leaving entries it has.
    static void AddTo(Helper::NavigationViewSet& viewSet);
};
