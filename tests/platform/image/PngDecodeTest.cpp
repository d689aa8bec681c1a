// The one PNG decoder (sprites and downloaded or cached icons), on the seeds of its fuzz target: a
// picture decodes, and the hostile ones are refused, with a reason, before libpng reads their data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/image/PngCodec.h"

namespace {

std::vector<uint8_t> Seed(const char* name) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/fuzz/corpus/png_image/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngDecode, APictureDecodesAndHostileFilesAreRefusedWithAReason) {
    const platform::PngDecodeResult small = platform::DecodePng(Seed("2x2-rgba.png"));
    ASSERT_TRUE(small.image) << small.error;
    EXPECT_EQ(small.image->width, 2);
    EXPECT_EQ(small.image->height, 2);
    EXPECT_EQ(small.image->rgba.size(), 2u * 2u * 4u);

    struct Case {
        const char* seed;
        const char* reason;
    };
    const Case cases[] = {
        {"chunk-longer-than-the-file.png", "not a whole PNG"},  // once read for seconds
        {"truncated.png", "not a whole PNG"},
        {"huge-announced.png", "60000x60000 is out of bounds"},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = Seed(c.seed);
        ASSERT_FALSE(bytes.empty()) << c.seed;
        const platform::PngDecodeResult result = platform::DecodePng(bytes);
        EXPECT_FALSE(result.image) << c.seed;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.seed << ": " << result.error;
    }
}

}  // namespace
