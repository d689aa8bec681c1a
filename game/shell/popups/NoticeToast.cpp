/*
 * Builds a hidden strip on its own canvas and shows one message on it for a limited time. Create
 * makes the nodes and hands their pointers to the component, which Show then uses unchecked, so a
 * toast has to come from Create. Show starts the countdown and subscribes Tick to the main loop;
 * Tick lowers _left each frame and ends in Hide, which drops the subscription.
 */
#include "game/shell/popups/NoticeToast.h"

#include <algorithm>

#include "game/shell/popups/ShellViewKit.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace ShellViewKit;

namespace {
// Along the bottom edge: under the bingo button in a match, below the result panel, under the
// lobby's list; what the player must read stays clear.
constexpr float STRIP_Y = 1848;
// Centred on x 540 and y 1848, the strip covers 40 to 1040 across and 1783 to 1913 down, 7 units
// above the canvas's bottom edge.
constexpr float STRIP_WIDTH = 1000;
constexpr float STRIP_HEIGHT = 130;
}  // namespace

platform::NodePtr NoticeToast::Create() {
    platform::NodePtr root = platform::Node::Create(ROOT_NAME);
    root->AddComponent<platform::Canvas>()->sortingOrder = SORTING_ORDER;
    root->AddComponent<platform::CanvasScaler>();
    platform::Node& content = Stretch(Child(*root, "Content"));
    auto* group = content.AddComponent<platform::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    AddImage(content, "Bg", "Ui/Common/panel_dark", 540, STRIP_Y, STRIP_WIDTH, STRIP_HEIGHT);
    platform::Text& text = AddText(content, "Text_Message", "", 540, STRIP_Y, STRIP_WIDTH - 60,
                                   STRIP_HEIGHT - 20, {36, Palette::WHITE});
    // A longer translation shrinks rather than losing a line.
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 24;
    text.resizeTextMaxSize = 36;
    // Only the content child is switched off; the toast sits on the root, so hiding the strip does
    // not disable the component itself.
    content.SetActive(false);
    auto* toast = root->AddComponent<NoticeToast>();
    toast->_content = &content;
    toast->_group = group;
    toast->_text = &text;
    return root;
}

void NoticeToast::Show(const std::string& text) {
    _text->text = text;
    _group->alpha = 1;
    _content->SetActive(true);
    _left = SHOW_SECONDS;
    // A notice that arrives while another is up keeps the running subscription; a second one would
    // count the time down twice per frame.
    if (!_update.IsActive()) _update = platform::MainLoop::Current().OnUpdate([this] { Tick(); });
}

bool NoticeToast::IsShowing() const {
    return _content->activeSelf();
}

const std::string& NoticeToast::Shown() const {
    return _text->text;
}

const platform::Node& NoticeToast::MessageNode() const {
    return _text->GetNode();
}

void NoticeToast::Tick() {
    _left -= platform::MainLoop::Current().GetTime().unscaledDeltaTime;
    if (_left <= 0) {
        // Return right after hiding, since the alpha below is meant for a strip still on screen.
        Hide();
        return;
    }
    // Opaque until FADE_SECONDS are left, then in proportion: 0.2 s left gives 0.2 / 0.4 = 0.5.
    _group->alpha = static_cast<float>(std::min(1.0, _left / FADE_SECONDS));
}

// The text is left in place, so Shown still returns the last message after the strip is gone.
void NoticeToast::Hide() {
    _left = 0;
    _content->SetActive(false);
    _update.Dispose();
}

// The subscription's callback holds this, so it must not outlive an enabled toast.
void NoticeToast::OnDisable() {
    Hide();
}
