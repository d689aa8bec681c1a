// The PNG decoder at the sprites' bound: any bytes give a picture of a bounded size or a reason.
#include "fuzz/FuzzSupport.h"
#include "platform/image/PngCodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::PngDecodeResult result = platform::DecodePng({data, size});
    if (result.image) {
        fuzz::Check(result.image->width > 0 && result.image->width <= platform::MAX_PNG_DIMENSION &&
                        result.image->height > 0 && result.image->height <= platform::MAX_PNG_DIMENSION,
                    "a decoded picture stays within the bound");
    } else {
        fuzz::Check(!result.error.empty(), "a refused picture says why");
    }
    return 0;
}
