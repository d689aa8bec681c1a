#pragma once
// Decoding a clip held in memory with FFmpeg's libraries, scaled to a fixed RGBA picture size.
// The bytes are untrusted: every failure is a return value with a reason, never a crash. The
// free function at the end is the entry point a fuzzer calls.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/image/PngCodec.h"

namespace platform {

class FfmpegDecoder {
public:
    // Source pictures larger than this on either side are refused.
    static constexpr int MAX_SOURCE_DIMENSION = 4096;

    enum class Step { Frame, End, Failed };

    FfmpegDecoder();
    ~FfmpegDecoder();
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    bool Open(std::vector<uint8_t> bytes, int width, int height);
    // The next picture into `out` (width × height), or the end of the clip, or a failure.
    Step Next(RgbaImage& out);
    // Back to the clip's start; false when the stream cannot seek.
    bool Rewind();
    // Seconds a picture stays up (from the stream's frame rate; 1/25 when it gives none).
    double FrameDuration() const;
    const std::string& Error() const { return _error; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _error;
};

struct VideoDecodeResult {
    int frames = 0;  // pictures decoded
    bool ok = false;
    std::string error;
};

// Opens `bytes` and decodes up to maxFrames pictures of width × height.
VideoDecodeResult DecodeVideoFrames(std::span<const uint8_t> bytes, int width, int height, int maxFrames);

}  // namespace platform
