/*
 * Encodes a short MPEG-4 clip into an MP4 file with FFmpeg, from pictures painted in memory.
 * EncodeTestClip sets up muxer, stream and codec, writes the header, then paints and sends one
 * frame at a time while Encoder::Drain moves finished packets to the file; the trailer comes last.
 * Encoder owns the FFmpeg objects, so an early return releases whatever exists by then.
 */
#include "tests/platform/video/TestClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace videotest {
namespace {

struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        // The file handle sits inside the format context, so it is closed before the context is
        // freed.
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
    bool Drain() {
        while (avcodec_receive_packet(codec, packet) == 0) {
            // The codec counts in frames of 1/fps, but the muxer may choose another time base for
            // the stream when the header is written.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
        return true;
    }
};

void Paint(AVFrame* f, int index, int frames) {
    // Integer division: 64 pixels over 10 frames give bands of 0, 6, 12 and so on up to 57.
    const int band = f->width * index / frames;
    for (int y = 0; y < f->height; ++y)
        for (int x = 0; x < f->width; ++x)
            f->data[0][y * f->linesize[0] + x] = static_cast<uint8_t>(x < band ? 220 : 40);
    for (int y = 0; y < f->height / 2; ++y)
        for (int x = 0; x < f->width / 2; ++x) {
            // Runs from 64 in steps of 4, so it wraps past 255 from index 48 on.
            f->data[1][y * f->linesize[1] + x] = static_cast<uint8_t>(64 + 4 * index);
            f->data[2][y * f->linesize[2] + x] = 200;
        }
}

}  // namespace

bool EncodeTestClip(const std::filesystem::path& file, int width, int height, int frames, int fps,
                    std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    Encoder e;
    if (avformat_alloc_output_context2(&e.format, nullptr, "mp4", file.c_str()) < 0)
        return fail("no mp4 muxer");
    const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!mpeg4) return fail("no MPEG-4 encoder");
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(mpeg4);
    e.codec->width = width;
    e.codec->height = height;
    e.codec->time_base = {1, fps};
    e.codec->framerate = {fps, 1};
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->gop_size = 5;
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(e.codec, mpeg4, nullptr) < 0) return fail("cannot open the encoder");
    avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    e.stream->time_base = e.codec->time_base;
    if (avio_open(&e.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0) return fail("cannot write the file");
    if (avformat_write_header(e.format, nullptr) < 0) return fail("cannot write the header");
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    e.frame->format = e.codec->pix_fmt;
    e.frame->width = width;
    e.frame->height = height;
    if (av_frame_get_buffer(e.frame, 0) < 0) return fail("no frame buffer");
    for (int i = 0; i < frames; ++i) {
        // The encoder may still hold the last picture's buffer, so painting needs one that is not
        // shared.
        av_frame_make_writable(e.frame);
        Paint(e.frame, i, frames);
        e.frame->pts = i;
        if (avcodec_send_frame(e.codec, e.frame) < 0 || !e.Drain()) return fail("cannot encode");
    }
    // A null frame makes the encoder release the packets it held back; they must be written before
    // the trailer.
    avcodec_send_frame(e.codec, nullptr);
    if (!e.Drain()) return fail("cannot encode");
    if (av_write_trailer(e.format) < 0) return fail("cannot finish the file");
    return true;
}

}  // namespace videotest
