#pragma once
// The drawing vocabulary shared by the game's sprite recipes: the palette, a frame that maps a
// unit square onto the image, glossy balls and badges, buttons and outlined lettering.
#include <string>
#include <string_view>

#include "platform/render/FontLibrary.h"
#include "platform/render/SpritePainter.h"
#include "platform/render/SpriteRegistry.h"

namespace platform::render::art {

inline constexpr const char* LETTERS[] = {"B", "I", "N", "G", "O"};
Color LetterColor(int letter);

// The unit square fitted (uniformly, centred) into the image.
struct Frame {
    float x = 0, y = 0, s = 1;
    static Frame Fit(const SpritePaintContext& c);
    Vector2 P(float u, float v) const { return {x + u * s, y + v * s}; }
    float L(float length) const { return length * s; }
    Rect R(float u, float v, float w, float h) const { return {x + u * s, y + v * s, w * s, h * s}; }
};

// An arc of a ring between two angles in degrees (0 = right, clockwise on screen).
Shape Arc(Vector2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees);

void DropShadow(SpritePainter& p, const Shape& shape, float blur, float opacity, Vector2 offset);
void GlossyBall(SpritePainter& p, Vector2 centre, float radius, Color base);
void Highlight(SpritePainter& p, Vector2 centre, Vector2 radii, float opacity);
// A round item badge: shadow, rim, coloured face.
void Badge(SpritePainter& p, const Frame& f, Color base);
// A glossy rounded button body filling `box`.
void ButtonBody(SpritePainter& p, Rect box, float radius, Color base);

struct LetteringStyle {
    Color top = Color::white();
    Color bottom = Color::white();
    Color outline = Color::black();
    float outlineWidth = 0.08f;  // of the box height
    float shadow = 0.35f;        // opacity of the drop shadow
    FontFace font = FontFace::Bold;
    bool gloss = true;
};
// The words of `term` in the thread's language, else in English, else `english` (no tables loaded).
// A recipe that paints them is registered with `words` set.
std::string Words(std::string_view term, std::string_view english);
// Text fitted into `box` and centred; nothing without fonts.
void Lettering(SpritePainter& p, FontLibrary* fonts, const std::string& text, Rect box,
               const LetteringStyle& style);

}  // namespace platform::render::art
