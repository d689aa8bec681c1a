#include "platform/video/FfmpegVideoPlayer.h"

namespace platform {

std::unique_ptr<VideoPlayer> CreateFfmpegVideoPlayer() {
    return std::make_unique<FfmpegVideoPlayer>();
}

bool FfmpegVideoPlayer::Prepare(std::span<const uint8_t> bytes, int width, int height) {
    _prepared = _playing = false;
    _error.clear();
    if (!_decoder.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), width, height)) {
        _error = _decoder.Error();
        return false;
    }
    // The first picture proves the clip plays and is what shows before Play.
    if (_decoder.Next(_frame) != FfmpegDecoder::Step::Frame) {
        _error = _decoder.Error().empty() ? "no picture in the clip" : _decoder.Error();
        return false;
    }
    _prepared = true;
    return true;
}

void FfmpegVideoPlayer::Play() {
    if (!_prepared) return;
    _playing = true;
    _clock = 0;
    _nextFrameAt = _decoder.FrameDuration();
}

bool FfmpegVideoPlayer::DecodeOne() {
    FfmpegDecoder::Step step = _decoder.Next(_frame);
    if (step == FfmpegDecoder::Step::End) {
        // Looped: back to the start, whose first picture follows the last.
        if (!_decoder.Rewind()) {
            _error = "the clip cannot loop";
            return false;
        }
        step = _decoder.Next(_frame);
    }
    if (step != FfmpegDecoder::Step::Frame) {
        _error = _decoder.Error().empty() ? "no picture in the clip" : _decoder.Error();
        return false;
    }
    return true;
}

bool FfmpegVideoPlayer::Advance(double seconds) {
    if (!_playing) return false;
    _clock += seconds;
    bool changed = false;
    for (int i = 0; i < MAX_FRAMES_PER_ADVANCE && _clock >= _nextFrameAt; ++i) {
        if (!DecodeOne()) {
            _playing = false;
            return changed;
        }
        changed = true;
        _nextFrameAt += _decoder.FrameDuration();
    }
    // Far behind (a stall, a debugger): pick up from now rather than racing to catch up.
    if (_clock - _nextFrameAt > 1.0) _nextFrameAt = _clock;
    return changed;
}

}  // namespace platform
