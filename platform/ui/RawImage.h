#pragma once
// A raw image: a texture by path or one made in code, with a uv rectangle.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Texture2D.h"

namespace platform {

class RawImage : public Graphic {
public:
    std::string texturePath;                   // a texture loaded by path, or
    std::shared_ptr<const Texture2D> texture;  // one made in code (wins when set)
    Rect uvRect{0, 0, 1, 1};

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace platform
