#pragma once
// A small video player: a clip is prepared from bytes or a file, then played in a loop, scaled to
// a fixed picture size; the caller advances it by the frame's real time and shows CurrentFrame().
// Backends: FFmpeg's libraries (FfmpegVideoPlayer, the only code that includes them) and a null
// player for headless runs that prepares at once and never has a picture.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/image/PngCodec.h"

namespace platform {

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    // Opens the clip for pictures of width × height. False, with Error(), when it cannot be
    // played (unreadable, no video stream, a codec that is missing, a broken first frame).
    virtual bool Prepare(std::span<const uint8_t> bytes, int width, int height) = 0;
    bool PrepareFile(const std::filesystem::path& file, int width, int height);
    virtual bool IsPrepared() const = 0;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Moves the clip on by `seconds` of real time, looping at its end; true when the picture
    // changed. Decodes a bounded number of frames a call, so a slow clip lags instead of
    // stalling the frame. A stream that breaks while playing stops the player (Error()).
    virtual bool Advance(double seconds) = 0;
    virtual const RgbaImage& CurrentFrame() const = 0;

    const std::string& Error() const { return _error; }

    // Clips larger than this are not opened.
    static constexpr uintmax_t MAX_CLIP_BYTES = uintmax_t{64} * 1024 * 1024;

protected:
    std::string _error;
};

class NullVideoPlayer final : public VideoPlayer {
public:
    bool Prepare(std::span<const uint8_t> bytes, int width, int height) override;
    bool IsPrepared() const override { return _prepared; }
    void Play() override { _playing = _prepared; }
    void Stop() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }
    bool Advance(double) override { return false; }
    const RgbaImage& CurrentFrame() const override { return _frame; }

private:
    bool _prepared = false;
    bool _playing = false;
    RgbaImage _frame;
};

// The players this thread makes: FFmpeg's by default; a headless front end may choose the null one.
class VideoPlayers {
public:
    using Factory = std::function<std::unique_ptr<VideoPlayer>()>;
    static std::unique_ptr<VideoPlayer> Create();
    static void SetFactory(Factory factory);
    static void UseNullPlayers();
};

std::unique_ptr<VideoPlayer> CreateFfmpegVideoPlayer();

}  // namespace platform
