/*
 * Creates the nodes and components that the popups' CreateView functions are put together from.
 * Most helpers make a named child, set its rectangle with Place or Stretch, add the components and
 * return a reference for further tuning. Plain images and labels are taken out of touch handling,
 * so presses reach the control they decorate; the parts that must catch a press turn it back on.
 * The child names matter, because controllers and ShowToggleCaption find the parts by path.
 */
#include "game/shell/popups/ShellViewKit.h"
#include "game/services/feedback/LocalizeHelper.h"

namespace ShellViewKit {

using platform::Color;
using platform::Node;

Node& Child(Node& parent, const std::string& name) {
    return *parent.CreateChild(name);
}

// Turns a top-left, y-down position into an offset from the parent's centre with y up. On the
// reference canvas (335, 545) becomes (335 - 540, 960 - 545) = (-205, 415). Inside a smaller
// parent the defaults still work when the position is given around (540, 960), which then means
// the parent's own centre.
Node& Place(Node& node, float x, float y, float w, float h, float parentWidth, float parentHeight) {
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {x - parentWidth / 2, parentHeight / 2 - y};
    t.sizeDelta = {w, h};
    return node;
}

Node& Stretch(Node& node) {
    node.Transform().Stretch();
    return node;
}

platform::Image& AddImage(Node& parent, const std::string& name, const std::string& sprite, float x, float y,
                          float w, float h, Color color) {
    Node& node = Place(Child(parent, name), x, y, w, h);
    auto* image = node.AddComponent<platform::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return *image;
}

platform::Image& AddFullImage(Node& parent, const std::string& name, const std::string& sprite, Color color) {
    Node& node = Stretch(Child(parent, name));
    auto* image = node.AddComponent<platform::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    return *image;
}

platform::Image& AddBackdrop(Node& parent) {
    platform::Image& backdrop = AddFullImage(parent, "Backdrop", "", Palette::BACKDROP);
    // AddFullImage switches touches off; the backdrop needs them to shield what lies below.
    backdrop.raycastTarget = true;
    return backdrop;
}

platform::Text& AddText(Node& parent, const std::string& name, const std::string& text, float x, float y,
                        float w, float h, TextStyle style) {
    Node& node = Place(Child(parent, name), x, y, w, h);
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = style.size;
    label->color = style.color;
    label->alignment = style.anchor;
    label->fontStyle = style.style;
    label->raycastTarget = false;
    return *label;
}

platform::Button& AddButton(Node& parent, const std::string& name, const std::string& sprite, float x,
                            float y, float w, float h, const std::string& caption, int captionSize) {
    Node& node = Place(Child(parent, name), x, y, w, h);
    auto* image = node.AddComponent<platform::Image>();
    // Unlike AddImage, this leaves raycastTarget as it is, since the image is the surface the
    // button is pressed on.
    image->sprite = sprite;
    auto* button = node.AddComponent<platform::Button>();
    button->SetTargetGraphic(image);
    // No caption means no "Text" child at all, which is why CaptionOf can return null.
    if (!caption.empty()) {
        platform::Text& label = AddFillLabel(node, caption, captionSize);
        // The caption sits a little above the middle: the button's face is above its shadow.
        label.Transform().anchoredPosition = {0, h * 0.04f};
    }
    return *button;
}

platform::Text* CaptionOf(Node& button) {
    Node* label = button.FindChild("Text");
    return label ? label->GetComponent<platform::Text>() : nullptr;
}

// Fill and handle each sit in a stretched area of their own, and the slider gets both rectangles
// to move them with its value.
platform::Slider& AddSlider(Node& parent, const std::string& name, float x, float y, float w, float h) {
    Node& node = Place(Child(parent, name), x, y, w, h);
    platform::Image& track = AddFullImage(node, "Background", "Ui/Common/gauge_bg");
    track.raycastTarget = true;  // presses anywhere on the track reach the slider
    Node& fillArea = Stretch(Child(node, "FillArea"));
    Node& fill = Stretch(Child(fillArea, "Fill"));
    auto* fillImage = fill.AddComponent<platform::Image>();
    fillImage->sprite = "Ui/Game/gauge_item_fill";
    fillImage->raycastTarget = false;
    Node& handleArea = Stretch(Child(node, "HandleArea"));
    Node& handle = Child(handleArea, "Handle");
    handle.Transform().anchorMin = {0, 0};
    handle.Transform().anchorMax = {0, 1};
    // The handle is anchored to the full height of its area, so the second number adds to that
    // height: for h = 44 it is 44 + 30.8 = 74.8, equal to the width 44 * 1.7, a square for the
    // round knob.
    handle.Transform().sizeDelta = {h * 1.7f, h * 0.7f};
    auto* knob = handle.AddComponent<platform::Image>();
    knob->sprite = "Ui/Common/circle";
    knob->preserveAspect = true;
    knob->raycastTarget = false;
    auto* slider = node.AddComponent<platform::Slider>();
    slider->SetTargetGraphic(knob);
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    return *slider;
}

platform::Toggle& AddToggle(Node& parent, const std::string& name, float x, float y, float w, float h) {
    Node& node = Place(Child(parent, name), x, y, w, h);
    // The fraction is cut off: the default height of 70 gives a caption size of 31.
    const int labelSize = static_cast<int>(h * 0.45f);
    platform::Image& track = AddFullImage(node, "Background", "Ui/Common/rounded", Color::FromRgb(0x9E97B8));
    track.raycastTarget = true;
    AddFillLabel(track.GetNode(), Helper::LocalizeHelper::FromUI("Toggle_Off"), labelSize);
    platform::Image& check = AddFullImage(node, "Checkmark", "Ui/Common/rounded", Color::FromRgb(0x3DBE4C));
    AddFillLabel(check.GetNode(), Helper::LocalizeHelper::FromUI("Toggle_On"), labelSize);
    auto* toggle = node.AddComponent<platform::Toggle>();
    toggle->SetTargetGraphic(&track);
    toggle->SetGraphic(&check);
    // The checkmark's fade leaves its caption alone, so the two captions follow the state themselves.
    toggle->onValueChanged.AddListener([toggle](bool) { ShowToggleCaption(*toggle); });
    // The listener runs on later changes only, so the starting state needs this call.
    ShowToggleCaption(*toggle);
    return *toggle;
}

// Exactly one caption is active at a time. The paths rely on the names given in AddToggle and on
// "Text" from AddFillLabel; a caption that is not there is skipped.
void ShowToggleCaption(platform::Toggle& toggle) {
    Node& node = toggle.GetNode();
    if (Node* off = node.Find("Background/Text")) off->SetActive(!toggle.isOn());
    if (Node* on = node.Find("Checkmark/Text")) on->SetActive(toggle.isOn());
}

platform::Text& AddFillLabel(Node& parent, const std::string& text, int size, Color color) {
    Node& node = Stretch(Child(parent, "Text"));
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = size;
    label->fontStyle = platform::FontStyle::Bold;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return *label;
}

}  // namespace ShellViewKit
