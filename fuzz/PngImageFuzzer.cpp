// The image reader for sprites and downloaded or cached icons: any bytes give a picture of a
// bounded size or nothing.
#include "fuzz/FuzzSupport.h"
#include "platform/render/OffscreenRenderer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<platform::render::PixelImage> image = platform::render::DecodePng({data, size});
    if (image) {
        fuzz::Check(image->Width() > 0 && image->Height() > 0, "a decoded picture has pixels");
        fuzz::Check(static_cast<size_t>(image->Width()) * static_cast<size_t>(image->Height()) <=
                        platform::render::MAX_DECODED_PIXELS,
                    "a decoded picture stays within the pixel bound");
    }
    return 0;
}
