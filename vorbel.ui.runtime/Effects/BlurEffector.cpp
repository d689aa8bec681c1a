/*
 * Animates the blur through one coroutine, ProcessBlur, which writes the material's size and the
 * image's alpha together. Show and Hide first take the material, then call Restart, which cancels
 * the animation before them and gives them a fresh token. Destroying the component cancels
 * whatever runs and restores the size.
 */
#include "vorbel.ui.runtime/Effects/BlurEffector.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::UI {

namespace {
constexpr double STEP_WAIT_SECONDS = 0.001;  // in practice the next frame
}

platform::Image* BlurEffector::Image() const {
    auto i = blurImage.lock();
    return i && !i->IsDestroyed() ? i.get() : nullptr;
}

void BlurEffector::Start() {
    TakeMaterial();
}

// Runs from Start and again from Show and Hide, since either may come before Start; the original
// size has to be read before the first animation overwrites it. The flag allows one attempt, even
// when no material is found.
void BlurEffector::TakeMaterial() {
    if (_materialTaken) return;
    _materialTaken = true;
    platform::Image* image = Image();
    _material = image ? image->material : nullptr;
    if (!_material) {
        Logging::Log::Warning("BlurEffector", GetNode().GetPath() + ": the blur image has no material");
        return;
    }
    _originalSize = _material->GetFloat(SIZE_PROPERTY);
}

void BlurEffector::OnDestroy() {
    // The animation's token is linked to this source, so a running Show or Hide ends too and does
    // not write over the restored size.
    _cts.Cancel();
    if (_material) _material->SetFloat(SIZE_PROPERTY, _originalSize);
}

platform::CancellationToken BlurEffector::Restart() {
    _animation.Cancel();
    _animation = platform::CancellationTokenSource::CreateLinked({_cts.Token()});
    return _animation.Token();
}

platform::Task<void> BlurEffector::Show() {
    TakeMaterial();
    const platform::CancellationToken token = Restart();
    if (platform::Image* image = Image()) image->SetEnabled(true);
    auto blur = ProcessBlur(_material, blurImage, 0, blurMax, blurMax, duration, token);
    co_await blur;
}

platform::Task<void> BlurEffector::Hide() {
    TakeMaterial();
    const platform::CancellationToken token = Restart();
    std::weak_ptr<platform::Image> image = blurImage;
    auto blur = ProcessBlur(_material, blurImage, blurMax, 0, blurMax, duration, token);
    co_await blur;
    // Reached only when not cancelled; the image is held weakly, the component may be gone.
    if (auto i = image.lock(); i && !i->IsDestroyed()) i->SetEnabled(false);
}

void BlurEffector::Activate(bool activate) {
    platform::Image* image = Image();
    if (!image) return;
    if (activate && !image->enabled())
        Show().Forget();
    else if (!activate && image->enabled())
        Hide().Forget();
}

void BlurEffector::ShowStrength(const std::shared_ptr<platform::Material>& material,
                                const std::weak_ptr<platform::Image>& image, float size, float max) {
    if (material) material->SetFloat(SIZE_PROPERTY, size);
    auto i = image.lock();
    if (!i || i->IsDestroyed()) return;
    platform::Color c = i->canvasRendererColor();
    // Size 1.5 with a maximum of 3 gives alpha 0.5; a maximum of 0 or less gives full alpha
    // instead of a division by zero.
    c.a = max > 0 ? std::clamp(size / max, 0.0f, 1.0f) : 1.0f;
    i->SetCanvasRendererColor(c);
}

// Static, with its arguments taken by value, so the coroutine never reads the component, which may
// be destroyed while it waits.
platform::Task<void> BlurEffector::ProcessBlur(std::shared_ptr<platform::Material> material,
                                               std::weak_ptr<platform::Image> image, float from, float to,
                                               float max, float seconds, platform::CancellationToken token) {
    // The loop below does not run for such a duration, so the end strength is written here.
    if (seconds <= 0) ShowStrength(material, image, to, max);
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += platform::Time::unscaledDeltaTime();
        // The clamp makes the last step land on the end value: a 0.3 s frame in a 0.2 s fade gives
        // 1, not 1.5.
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        ShowStrength(material, image, from + (to - from) * t, max);
        // Cancelling ends the coroutine at this wait. It also follows the last step, so a cancel
        // there still keeps Hide from disabling the image.
        auto wait = platform::DelayRealtime(STEP_WAIT_SECONDS, token);
        co_await wait;
    }
}

}  // namespace VorbelGames::UI
