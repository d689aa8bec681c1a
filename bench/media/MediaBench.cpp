// Cost of the cross-promotion media work on the main loop: turning a downloaded icon into its
// cached 256 x 256 picture, and one frame of the looping 191 x 255 video.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignIcon.h"
#include "platform/image/ImageScale.h"
#include "platform/video/FfmpegVideoPlayer.h"
#include "tests/platform/video/TestClip.h"

namespace {

std::string SourceIcon() {
    platform::RgbaImage image{512, 512, {}};
    image.rgba.resize(512 * 512 * 4);
    for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<uint8_t>(i * 31 % 251);
    return platform::EncodePng(image);
}

// Decode, scale, encode and make the texture: what a first showing of an icon costs.
void BM_DownloadedIconToCache(benchmark::State& state) {
    const std::string png = SourceIcon();
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    for (auto _ : state) {
        auto decoded = platform::DecodePng(bytes);
        auto icon = platform::ScaleBilinear(*decoded.image, 256, 256);
        benchmark::DoNotOptimize(platform::EncodePng(icon));
        benchmark::DoNotOptimize(VorbelGames::CampaignIcon::ToTexture(icon));
    }
}
BENCHMARK(BM_DownloadedIconToCache)->Unit(benchmark::kMillisecond);

// One new picture of a 24 fps, 382 x 510 clip scaled to 191 x 255.
void BM_VideoFrame(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "media-bench-clip.mp4";
    videotest::EncodeTestClip(file, 382, 510, 48, 24);
    platform::FfmpegVideoPlayer player;
    if (!player.PrepareFile(file, 191, 255)) {
        state.SkipWithError(player.Error().c_str());
        return;
    }
    player.Play();
    for (auto _ : state) benchmark::DoNotOptimize(player.Advance(1.0 / 24));
    std::filesystem::remove(file);
}
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
