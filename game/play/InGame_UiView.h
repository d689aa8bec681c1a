#pragma once
// The game view in code: the node tree of the in-game screen on the 1080 x 1920 reference canvas
// (theme behind; score, pause and time on top; the ball feed and the called-number board; the
// fever gauge and the item area; the card in view with its bingo button; banners, pop-up anchors
// and the result over it), with its components wired to an InGame_Ui.
#include "platform/ui/Node.h"

class InGame_BingoCardView;
class InGame_BingoBallInfo;
class InGame_FeverInfo;
class InGame_GeneratedNumberInfo;
class InGame_Theme;
class InGame_Ui;

class InGame_UiView {
public:
    // Builds the view under `parent` (filling it) and returns its controller, wired but not set
    // up: the caller gives it its pool and views, then calls Init.
    static InGame_Ui& Build(platform::Node& parent);

    // The item controller builds its gauge and slots into this node of the view.
    static constexpr const char* ITEM_AREA_NAME = "ItemArea";

    // The parts, built one by one (also used by tests that want a single part).
    static InGame_BingoCardView& BuildCard(platform::Node& parent, int index);
    static InGame_BingoBallInfo& BuildFeed(platform::Node& parent);
    static InGame_GeneratedNumberInfo& BuildBoard(platform::Node& parent);
    static InGame_FeverInfo& BuildFever(platform::Node& parent, platform::Node& feedPanel);
    static InGame_Theme& BuildTheme(platform::Node& parent, platform::Node& shakeTarget);
};
