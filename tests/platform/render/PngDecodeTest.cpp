// The PNG reader of sprites and of downloaded or cached icons, on the seeds of its fuzz target:
// a picture decodes, and the hostile ones are refused before the decoder sees them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/render/OffscreenRenderer.h"

using namespace platform;
using namespace platform::render;

namespace {

std::vector<uint8_t> Seed(const char* name) {
    std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/fuzz/corpus/png_image/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PngDecode, APictureDecodesAndHostileFilesAreRefusedWithAReason) {
    const std::optional<PixelImage> small = DecodePng(Seed("2x2-rgba.png"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width(), 2);
    EXPECT_EQ(small->Height(), 2);

    struct Case {
        const char* seed;
        const char* reason;
    };
    const Case cases[] = {
        {"chunk-longer-than-the-file.png", "not a whole PNG"},  // once read for seconds
        {"truncated.png", "not a whole PNG"},
        {"huge-announced.png", "60000 x 60000 pixels is over the limit"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        const LogSink previous =
            PlatformLog::SetSink([&](LogType, std::string_view l) { lines.emplace_back(l); });
        const std::vector<uint8_t> bytes = Seed(c.seed);
        ASSERT_FALSE(bytes.empty()) << c.seed;
        EXPECT_FALSE(DecodePng(bytes, c.seed)) << c.seed;
        PlatformLog::SetSink(previous);
        ASSERT_EQ(lines.size(), 1u) << c.seed;
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

}  // namespace
