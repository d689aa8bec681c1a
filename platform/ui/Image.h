#pragma once
// An image: a sprite by path ("Ui/BingoBalls/BBall"; empty = a plain rectangle of its colour),
// drawn simple, nine-sliced or filled (bars, radial timers).
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // the Origin* value of the fill method
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    void SetSprite(std::string path) { sprite = std::move(path); }
    // Sizes the rect to the sprite's native size when the sprite registry knows it.
    void SetNativeSize();
    // The rect the image fills: the whole rect, or the centred largest rect of the sprite's aspect
    // when preserveAspect is on (Simple and Filled only).
    Rect GetDrawingRect() const;

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    void PopulateSimple(VertexHelper& vh, const Rect& r) const;
    void PopulateSliced(VertexHelper& vh, const Rect& r) const;
    void PopulateFilled(VertexHelper& vh, const Rect& r) const;
    void PopulateRadial(VertexHelper& vh, const Rect& r) const;
};

}  // namespace platform
