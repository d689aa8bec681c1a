/*
 * Bakes the gradient row by row into a new texture and hands it to the raw image. The colours are
 * read only while Apply runs.
 */
#include "vorbel.ui.runtime/Effects/GradientBackground.h"

#include <algorithm>

namespace VorbelGames::UI {

platform::Color GradientBackground::SampleAt(platform::Color bottom, platform::Color top, float v) {
    // Texel centres sit at 0.25 and 0.75; outside them the clamped edge texel shows.
    const float t = std::clamp((v - 0.25f) / 0.5f, 0.0f, 1.0f);
    // At v = 0.4 the weight is 0.3: 70% bottom colour, 30% top.
    return platform::Lerp(bottom, top, t);
}

void GradientBackground::Start() {
    Apply();
}

void GradientBackground::Apply() {
    auto texture = std::make_shared<platform::Texture2D>(1, GRADIENT_TEXELS);
    texture->wrapMode = platform::Texture2D::WrapMode::Clamp;
    texture->filterMode = platform::Texture2D::FilterMode::Bilinear;
    for (int y = 0; y < GRADIENT_TEXELS; ++y) {
        // Samples at the row's centre, so row 0 uses about 0.002 and row 255 about 0.998.
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(GRADIENT_TEXELS);
        texture->SetPixel(0, y, SampleAt(bottomColor, topColor, v));
    }
    // Must come before the pointer is replaced, as it counts on from the old texture.
    texture->version = backgroundTexture ? backgroundTexture->version + 1 : 0;
    backgroundTexture = texture;
    if (auto raw = image.lock(); raw && !raw->IsDestroyed()) raw->texture = backgroundTexture;
}

}  // namespace VorbelGames::UI
