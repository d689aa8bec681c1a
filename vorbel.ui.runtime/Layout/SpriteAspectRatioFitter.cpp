/*
 * Scales a sprite's node against an orthographic camera, which it finds through a list that
 * cameras join when enabled and leave when disabled. UpdateScaler, run by Start or by a caller,
 * resolves the camera, gets the factor from ScaleFor and writes it to x and y. It works once per
 * call, so a later change of screen or camera size needs another call.
 */
#include "vorbel.ui.runtime/Layout/SpriteAspectRatioFitter.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/ui/ThreadList.h"

namespace VorbelGames::TwoD {

namespace {
using Cameras = platform::ThreadList<OrthographicCamera>;
}

OrthographicCamera* OrthographicCamera::FindWithTag(const std::string& tag) {
    for (OrthographicCamera* c : Cameras::Items())
        if (c->tag == tag) return c;
    return nullptr;
}

void OrthographicCamera::OnEnable() {
    Cameras::Add(this);
}

void OrthographicCamera::OnDisable() {
    Cameras::Remove(this);
}

// An 8 × 2 sprite on a 1600 × 800 screen gives h = 1 and w = 4 / 2 = 2; with orthographicSize 5,
// FitInCamera returns 2.5 and EnvelopeCamera 5. A result of 0 means that no scale can be computed.
float SpriteAspectRatioFitter::ScaleFor(platform::Vector2 spriteSize, platform::Vector2 screenSize,
                                        float orthographicSize, AspectMode mode) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return 0;
    const float h = spriteSize.y / 2;
    const float w = spriteSize.x / 2 / (screenSize.x / screenSize.y);
    const float extent = mode == AspectMode::FitInCamera ? std::max(h, w) : std::min(h, w);
    return extent > 0 ? orthographicSize / extent : 0;
}

OrthographicCamera* SpriteAspectRatioFitter::Camera() {
    // A live cached camera wins without its tag being checked again; the search runs only once it
    // is gone.
    if (auto c = targetCamera.lock(); c && !c->IsDestroyed()) return c.get();
    OrthographicCamera* found = OrthographicCamera::FindWithTag(targetCameraTag);
    targetCamera = platform::WeakOf(found);
    return found;
}

void SpriteAspectRatioFitter::Start() {
    if (setupOnStart) UpdateScaler();
}

void SpriteAspectRatioFitter::UpdateScaler() {
    OrthographicCamera* camera = Camera();
    if (!camera) return;
    const float s =
        ScaleFor(Transform().size(), platform::Screen::size(), camera->orthographicSize, aspectMode);
    // Leaves the present scale alone instead of collapsing the sprite to nothing.
    if (s <= 0) return;
    Transform().localScale = {s, s, Transform().localScale.z};
}

}  // namespace VorbelGames::TwoD
