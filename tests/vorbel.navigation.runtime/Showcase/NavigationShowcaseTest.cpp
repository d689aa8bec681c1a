// The navigation demo plays to its end and draws every step.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "platform/render/OffscreenRenderer.h"
#include "vorbel.navigation.runtime/Showcase/NavigationShowcase.h"

namespace {

TEST(NavigationShowcaseTest, PlaysEveryStepAndWritesItsPicture) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("navigation-showcase-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const auto result = VorbelGames::Navigation::Showcase::RenderNavigationShowcase(folder);
    EXPECT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.files.size(), 7u);
    // A point at the left edge, clear of panels and labels: each step shows its own page, dimmed
    // under a popup.
    struct Expect {
        std::uint8_t r, g, b;
    };
    const Expect pages[] = {{0x15, 0x65, 0xC0}, {0x14, 0x38, 0x16}, {0x4E, 0x09, 0x27}, {0x14, 0x38, 0x16},
                            {0x26, 0x32, 0x38}, {0x26, 0x32, 0x38}, {0x26, 0x32, 0x38}};
    for (size_t i = 0; i < result.files.size(); ++i) {
        SCOPED_TRACE(result.files[i].string());
        auto image = platform::render::LoadPng(result.files[i]);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->Width(), 1080);
        EXPECT_EQ(image->Height(), 1920);
        const auto pixel = image->At(20, 1000);
        EXPECT_NEAR(pixel.r, pages[i].r, 3);
        EXPECT_NEAR(pixel.g, pages[i].g, 3);
        EXPECT_NEAR(pixel.b, pages[i].b, 3);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
