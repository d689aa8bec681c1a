#pragma once
// The FFmpeg-backed player (see VideoPlayer.h).
#include "platform/video/FfmpegDecoder.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

class FfmpegVideoPlayer final : public VideoPlayer {
public:
    // Pictures decoded at most per Advance: a clip that cannot keep up lags instead of stalling.
    static constexpr int MAX_FRAMES_PER_ADVANCE = 3;

    bool Prepare(std::span<const uint8_t> bytes, int width, int height) override;
    bool IsPrepared() const override { return _prepared; }
    void Play() override;
    void Stop() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }
    bool Advance(double seconds) override;
    const RgbaImage& CurrentFrame() const override { return _frame; }

private:
    bool DecodeOne();

    FfmpegDecoder _decoder;
    RgbaImage _frame;
    bool _prepared = false;
    bool _playing = false;
    double _clock = 0;
    double _nextFrameAt = 0;
};

}  // namespace platform
