#pragma once
// Scales a 2D sprite uniformly to fit (or cover) an orthographic camera's view. The sprite's size
// is its node's rect at unit scale; the camera's orthographic size is half the height it shows.
// With h = half the sprite's height and w = half its width ÷ (screen width ÷ screen height):
// FitInCamera scales by orthographicSize ÷ max(h, w), EnvelopeCamera by orthographicSize ÷ min(h, w).
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace VorbelGames::TwoD {

// The camera of a 2D scene as far as sprite fitting needs it; found by tag.
class OrthographicCamera : public platform::Component {
public:
    float orthographicSize = 5;
    std::string tag = "MainCamera";

    // The first enabled camera on this thread with the tag, or null.
    static OrthographicCamera* FindWithTag(const std::string& tag);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SpriteAspectRatioFitter : public platform::Component {
public:
    enum class AspectMode { FitInCamera = 0, EnvelopeCamera = 1 };

    bool setupOnStart = true;
    AspectMode aspectMode = AspectMode::FitInCamera;
    std::weak_ptr<OrthographicCamera> targetCamera;
    std::string targetCameraTag = "MainCamera";

    // Sets the node's scale (x and y) for the camera; nothing without a camera or a sprite size.
    void UpdateScaler();
    static float ScaleFor(platform::Vector2 spriteSize, platform::Vector2 screenSize, float orthographicSize,
                          AspectMode mode);

protected:
    void Start() override;

private:
    OrthographicCamera* Camera();
};

}  // namespace VorbelGames::TwoD
