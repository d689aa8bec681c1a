/*
 * Decodes a video clip held in memory into RGBA pictures of a fixed size. Open hands the bytes to
 * FFmpeg through the Read and Seek callbacks, picks a video stream and opens its codec. Next then
 * alternates between asking the codec for a frame and feeding it packets, and Convert scales what
 * comes out. DecodeVideoFrames runs this path on one clip and counts the pictures.
 */
#include "platform/video/FfmpegDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr int IO_BUFFER_BYTES = 32 * 1024;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void QuietLibraries() {
    // Broken clips are reported once by the caller; the libraries' own chatter would repeat it.
    static std::once_flag once;
    // The log level is global to the process, so setting it once covers every decoder on every
    // thread.
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

// Owns what FFmpeg allocates for one clip. Pointers start null and are filled in as Open proceeds,
// so the destructor can clean up after an Open that stopped halfway. `io` keeps a pointer to this
// object, which therefore must not move once opened.
struct FfmpegDecoder::Impl {
    std::vector<uint8_t> bytes;
    int64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    bool draining = false;
    int width = 0, height = 0;
    double frameDuration = 1.0 / 25;

    ~Impl() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);  // frees the format but not our IO context
        // FFmpeg may have replaced the buffer passed in at creation, so the one `io` holds now is
        // freed, and separately, because avio_context_free does not free it.
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    static int Read(void* opaque, uint8_t* buf, int size) {
        auto* self = static_cast<Impl*>(opaque);
        const int64_t left = static_cast<int64_t>(self->bytes.size()) - self->position;
        if (left <= 0) return AVERROR_EOF;
        // With 40 bytes left and a size of 32768 this copies 40; the next call finds nothing left
        // and returns AVERROR_EOF.
        const int n = static_cast<int>(std::min<int64_t>(left, size));
        std::memcpy(buf, self->bytes.data() + self->position, static_cast<size_t>(n));
        self->position += n;
        return n;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* self = static_cast<Impl*>(opaque);
        const auto size = static_cast<int64_t>(self->bytes.size());
        if (whence & AVSEEK_SIZE) return size;
        int64_t target = offset;
        if ((whence & 3) == SEEK_CUR)
            target = self->position + offset;
        else if ((whence & 3) == SEEK_END)
            target = size + offset;
        // A target equal to the size is allowed: the next Read then reports the end.
        if (target < 0 || target > size) return -1;
        self->position = target;
        return target;
    }

    bool Open(std::string& error) {
        auto* buffer = static_cast<uint8_t*>(av_malloc(IO_BUFFER_BYTES));
        io = avio_alloc_context(buffer, IO_BUFFER_BYTES, 0, this, &Impl::Read, nullptr, &Impl::Seek);
        format = avformat_alloc_context();
        if (!io || !format) return Fail(error, "out of memory");
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // On failure this frees `format` and sets it to null, so the destructor does not close it
        // a second time.
        int rc = avformat_open_input(&format, nullptr, nullptr, nullptr);
        if (rc < 0) return Fail(error, "not a clip: " + AvError(rc));
        rc = avformat_find_stream_info(format, nullptr);
        if (rc < 0) return Fail(error, "no stream information: " + AvError(rc));
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return Fail(error, "no video stream");
        const AVStream* s = format->streams[stream];
        if (s->codecpar->width <= 0 || s->codecpar->height <= 0 ||
            s->codecpar->width > MAX_SOURCE_DIMENSION || s->codecpar->height > MAX_SOURCE_DIMENSION)
            return Fail(error, "picture size out of bounds");
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, s->codecpar) < 0) return Fail(error, "no decoder");
        codec->thread_count = 1;  // decoded on the caller's frame budget
        rc = avcodec_open2(codec, decoder, nullptr);
        if (rc < 0) return Fail(error, "cannot open the decoder: " + AvError(rc));
        const AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
        // The duration is the inverse of the rate, so 25/1 gives 0.04 s. The clamp holds extreme
        // rates in range: 240 pictures a second becomes 1/120 s, and one every four seconds
        // becomes 1 s. Without a usable rate the default 1/25 stays.
        if (rate.num > 0 && rate.den > 0) frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 120, 1.0);
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (!packet || !frame) return Fail(error, "out of memory");
        return true;
    }

    static bool Fail(std::string& error, std::string text) {
        error = std::move(text);
        return false;
    }

    bool Convert(RgbaImage& out, std::string& error) {
        // The size checked in Open came from the stream's parameters; a decoded frame carries its
        // own, which may change midway, so it is checked again.
        if (frame->width <= 0 || frame->height <= 0 || frame->width > MAX_SOURCE_DIMENSION ||
            frame->height > MAX_SOURCE_DIMENSION)
            return Fail(error, "picture size out of bounds");
        scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return Fail(error, "cannot scale the picture");
        out.width = width;
        out.height = height;
        out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        if (sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0)
            return Fail(error, "cannot scale the picture");
        return true;
    }

    Step Next(RgbaImage& out, std::string& error) {
        for (;;) {
            // Frames are asked for before packets are fed, since one packet may yield several
            // frames or none. EAGAIN means the codec wants more input, which leads on to the read
            // below.
            int rc = avcodec_receive_frame(codec, frame);
            if (rc == 0) {
                const bool ok = Convert(out, error);
                av_frame_unref(frame);
                return ok ? Step::Frame : Step::Failed;
            }
            if (rc == AVERROR_EOF) return Step::End;
            if (rc != AVERROR(EAGAIN)) return Fail(error, "broken picture: " + AvError(rc)), Step::Failed;
            if (draining) return Step::End;
            rc = av_read_frame(format, packet);
            if (rc < 0) {
                draining = true;
                // A null packet starts draining: the codec then gives out the frames it still
                // holds, and finally AVERROR_EOF. Any read error, not just the end of the clip, is
                // handled this way.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                rc = avcodec_send_packet(codec, packet);
                if (rc < 0 && rc != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    return Fail(error, "broken stream: " + AvError(rc)), Step::Failed;
                }
            }
            av_packet_unref(packet);
        }
    }

    bool Rewind() {
        if (av_seek_frame(format, stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // A drained codec accepts no packets until it is flushed, and frames from before the seek
        // must not appear after it.
        avcodec_flush_buffers(codec);
        draining = false;
        return true;
    }
};

FfmpegDecoder::FfmpegDecoder() = default;
FfmpegDecoder::~FfmpegDecoder() = default;

bool FfmpegDecoder::Open(std::vector<uint8_t> bytes, int width, int height) {
    QuietLibraries();
    _impl.reset();
    _error.clear();
    if (width <= 0 || height <= 0) {
        _error = "no picture size";
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    impl->width = width;
    impl->height = height;
    // _impl is set only after success, so after a failed Open, Next returns Failed and Error()
    // keeps the reason.
    if (!impl->Open(_error)) return false;
    _impl = std::move(impl);
    return true;
}

FfmpegDecoder::Step FfmpegDecoder::Next(RgbaImage& out) {
    if (!_impl) return Step::Failed;
    return _impl->Next(out, _error);
}

bool FfmpegDecoder::Rewind() {
    return _impl && _impl->Rewind();
}

double FfmpegDecoder::FrameDuration() const {
    return _impl ? _impl->frameDuration : 1.0 / 25;
}

VideoDecodeResult DecodeVideoFrames(std::span<const uint8_t> bytes, int width, int height, int maxFrames) {
    VideoDecodeResult result;
    FfmpegDecoder decoder;
    if (!decoder.Open(std::vector<uint8_t>(bytes.begin(), bytes.end()), width, height)) {
        result.error = decoder.Error();
        return result;
    }
    RgbaImage picture;
    // A failure midway leaves `ok` false but keeps the count so far; a maxFrames of 0 decodes
    // nothing and ends as "no picture in the clip".
    while (result.frames < maxFrames) {
        const FfmpegDecoder::Step step = decoder.Next(picture);
        if (step == FfmpegDecoder::Step::Failed) {
            result.error = decoder.Error();
            return result;
        }
        if (step == FfmpegDecoder::Step::End) break;
        ++result.frames;
    }
    result.ok = result.frames > 0;
    if (!result.ok) result.error = "no picture in the clip";
    return result;
}

}  // namespace platform
