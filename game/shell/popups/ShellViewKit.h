#pragma once
// Building blocks of the shell's view templates. Positions are given on the 1080 × 1920 reference
// canvas, measured from its top-left corner (y down) to the node's centre; nodes are anchored at
// their parent's centre, so a view stays centred on screens of another aspect. Backdrops and
// backgrounds stretch over the whole parent instead.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ShellViewKit {

inline constexpr float REFERENCE_WIDTH = 1080;
inline constexpr float REFERENCE_HEIGHT = 1920;

// Colours of the shell's look.
namespace Palette {
inline const platform::Color INK = platform::Color::FromRgb(0x2B1B55);
inline const platform::Color INK_SOFT = platform::Color::FromRgb(0x6A5A94);
inline const platform::Color GOLD = platform::Color::FromRgb(0xFFD54F);
inline const platform::Color WHITE = platform::Color::white();
inline const platform::Color BACKDROP{0.05f, 0.02f, 0.12f, 0.72f};
}  // namespace Palette

platform::Node& Child(platform::Node& parent, const std::string& name);
// Centre (x, y) from the parent's top-left corner on the reference canvas, size (w, h); for a
// parent of another size, x and y are measured the same way from its own top-left corner.
platform::Node& Place(platform::Node& node, float x, float y, float w, float h,
                      float parentWidth = REFERENCE_WIDTH, float parentHeight = REFERENCE_HEIGHT);
platform::Node& Stretch(platform::Node& node);

platform::Image& AddImage(platform::Node& parent, const std::string& name, const std::string& sprite, float x,
                          float y, float w, float h, platform::Color color = platform::Color::white());
// A full-screen image over the parent.
platform::Image& AddFullImage(platform::Node& parent, const std::string& name, const std::string& sprite,
                              platform::Color color = platform::Color::white());
// A darkened full-screen backdrop that takes every touch, so nothing below a popup is pressed.
platform::Image& AddBackdrop(platform::Node& parent);

struct TextStyle {
    int size = 44;
    platform::Color color = Palette::INK;
    platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter;
    platform::FontStyle style = platform::FontStyle::Normal;
};
platform::Text& AddText(platform::Node& parent, const std::string& name, const std::string& text, float x,
                        float y, float w, float h, TextStyle style = {});

// A button drawn by a sprite; its label, when given, is a child named "Text" filling it.
platform::Button& AddButton(platform::Node& parent, const std::string& name, const std::string& sprite,
                            float x, float y, float w, float h, const std::string& caption = {},
                            int captionSize = 48);
// A bold label filling its parent (a button's caption is one, named "Text").
platform::Text& AddFillLabel(platform::Node& parent, const std::string& text, int size,
                             platform::Color color = platform::Color::white());
// The label of a button built by AddButton (null when it has none).
platform::Text* CaptionOf(platform::Node& button);

// A horizontal slider 0..1: track, fill and round handle.
platform::Slider& AddSlider(platform::Node& parent, const std::string& name, float x, float y, float w,
                            float h = 44);
// An on/off switch: a rounded track with a check mark that fades in when on.
platform::Toggle& AddToggle(platform::Node& parent, const std::string& name, float x, float y, float w = 150,
                            float h = 70);
// Shows the ON or the OFF caption of a toggle made by AddToggle; for values set without notifying.
void ShowToggleCaption(platform::Toggle& toggle);

// A node of the view by path ("Panel/Btn_Ok") and its component; a template without it is a
// programming error.
template <typename T>
T& FindPart(const platform::Node& root, std::string_view path) {
    platform::Node* node = root.Find(path);
    if (!node) throw std::logic_error(root.Name() + ": the template has no " + std::string(path));
    if constexpr (std::is_same_v<T, platform::Node>) {
        return *node;
    } else {
        T* component = node->GetComponent<T>();
        if (!component)
            throw std::logic_error(root.Name() + ": " + std::string(path) + " lacks its component");
        return *component;
    }
}

}  // namespace ShellViewKit

namespace ShellViewKit {

// Raises onPointerUp when a press on its node ends (sliders bind their release sound to it).
class PointerUpEvent : public platform::Component, public platform::IPointerUpHandler {
public:
    platform::UiEvent<> onPointerUp;
    void OnPointerUp(platform::PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace ShellViewKit
