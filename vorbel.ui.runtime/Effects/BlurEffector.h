#pragma once
// The animated blur behind popups: Show enables the blur image and raises its material's "_Size"
// from 0 to `blurMax` over `duration` seconds of real time; Hide lowers it back and then disables
// the image. The material is shared, so the component puts "_Size" back as it found it when it is
// destroyed. A Show or Hide stops the one still running, so the last request decides the end.
//
// Our renderer has no blur shader: it draws the blur image as a plain image. So that the backdrop
// still comes and goes with the blur, the image's renderer alpha follows "_Size" ÷ blurMax (the
// image as authored at full strength, nothing at 0).
#include <memory>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace VorbelGames::UI {

class BlurEffector : public platform::Component {
public:
    static constexpr const char* SIZE_PROPERTY = "_Size";

    std::weak_ptr<platform::Image> blurImage;
    float blurMax = 3;
    float duration = 0.2f;

    platform::Task<void> Show();
    platform::Task<void> Hide();
    // Shows when asked to and the image is disabled; hides when asked to and it is enabled.
    void Activate(bool activate);

    float OriginalSize() const { return _originalSize; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Image* Image() const;
    void TakeMaterial();
    platform::CancellationToken Restart();
    static platform::Task<void> ProcessBlur(std::shared_ptr<platform::Material> material,
                                            std::weak_ptr<platform::Image> image, float from, float to,
                                            float max, float seconds, platform::CancellationToken token);
    static void ShowStrength(const std::shared_ptr<platform::Material>& material,
                             const std::weak_ptr<platform::Image>& image, float size, float max);

    std::shared_ptr<platform::Material> _material;
    float _originalSize = 0;
    bool _materialTaken = false;
    platform::CancellationTokenSource _cts;        // cancelled when the component is destroyed
    platform::CancellationTokenSource _animation;  // the running Show or Hide
};

}  // namespace VorbelGames::UI
