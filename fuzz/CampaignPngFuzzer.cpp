// The cross-promotion's reader of downloaded and cached icons: the header's size is bounded before
// anything is decoded, and any bytes give a bounded picture or an error.
#include "fuzz/FuzzSupport.h"
#include "platform/image/PngCodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (const auto header = platform::ReadPngHeaderSize(bytes))
        fuzz::Check(header->width > 0 && header->height > 0, "a read header has a size");
    const platform::PngDecodeResult result = platform::DecodePng(bytes, 512);
    if (result.image) {
        const platform::RgbaImage& image = *result.image;
        fuzz::Check(image.width > 0 && image.width <= 512 && image.height > 0 && image.height <= 512,
                    "a decoded icon stays within the bound");
        fuzz::Check(
            image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4,
            "a decoded icon has all its pixels");
    } else {
        fuzz::Check(!result.error.empty(), "a refused picture says why");
    }
    return 0;
}
