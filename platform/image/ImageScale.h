#pragma once
// Resampling of RGBA pictures.
#include "platform/image/PngCodec.h"

namespace platform {

// A new width × height picture: target pixel (x, y) samples the source bilinearly at the
// normalised position (x / width, y / height), edges clamped.
RgbaImage ScaleBilinear(const RgbaImage& source, int width, int height);

}  // namespace platform
