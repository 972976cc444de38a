/*
 * Encodes a synthetic movie with FFmpeg from computed colours and a sine tone. WriteTestMovie sets
 * up the muxer and the encoders, writes the header, then encodes picture by picture, adding the
 * sound up to each picture's end. Writer holds the long-lived FFmpeg objects and frees them on
 * every return, and its Drain carries packets from an encoder to the file. The header must follow
 * the setup of both streams, and the trailer must follow the flush of both encoders.
 */
#include "TestMovie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <cstdio>

namespace TestSupport {

FrameRgb FrameColor(int index) {
    // Colours repeat every 32 frames: index 0 gives (0, 96, 255), 31 gives (248, 96, 7) and 32 is
    // the first again.
    return {(index * 8) % 256, 96, 255 - (index * 8) % 256};
}

namespace {

struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    // The free functions accept null pointers, so this works at whatever step the run stopped. The
    // file is closed separately because avformat_free_context does not do it; the streams go with
    // the format.
    ~Writer() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    bool Drain(AVCodecContext* codec, AVStream* stream) {
        for (;;) {
            int rc = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants another frame, EOF that its flush is complete; both
            // end the drain as success.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) return false;
            // The muxer may pick its own stream time base when the header is written. With
            // Matroska's milliseconds, picture 3 at 30 fps moves from 3 to 100.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves it blank, so the same packet
            // serves the next round.
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

bool Fail(const char* what) {
    std::fprintf(stderr, "test movie: %s\n", what);
    return false;
}

}  // namespace

bool WriteTestMovie(const std::string& path, const TestMovieShape& shape) {
    Writer w;
    // The container is named outright, so the extension of the path does not matter.
    if (avformat_alloc_output_context2(&w.format, nullptr, "matroska", path.c_str()) < 0)
        return Fail("no muxer");

    const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!vcodec) return Fail("no MPEG-4 encoder");
    w.videoStream = avformat_new_stream(w.format, nullptr);
    w.video = avcodec_alloc_context3(vcodec);
    w.video->width = shape.width;
    w.video->height = shape.height;
    // One tick is one frame, which lets the picture index serve as pts.
    w.video->time_base = AVRational{1, shape.fps};
    w.video->framerate = AVRational{shape.fps, 1};
    w.video->pix_fmt = AV_PIX_FMT_YUV420P;
    w.video->gop_size = 12;
    w.video->bit_rate = 400000;
    // Must be set before avcodec_open2, since the encoder decides there where its setup data goes.
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(w.video, vcodec, nullptr) < 0) return Fail("cannot open the picture encoder");
    avcodec_parameters_from_context(w.videoStream->codecpar, w.video);
    w.videoStream->time_base = w.video->time_base;

    // Without sound w.audio stays null, and the later steps test for that.
    if (shape.withSound) {
        const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        if (!acodec) return Fail("no PCM encoder");
        w.audioStream = avformat_new_stream(w.format, nullptr);
        w.audio = avcodec_alloc_context3(acodec);
        w.audio->sample_fmt = AV_SAMPLE_FMT_S16;
        w.audio->sample_rate = shape.sampleRate;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        av_channel_layout_copy(&w.audio->ch_layout, &stereo);
        w.audio->time_base = AVRational{1, shape.sampleRate};
        if (avcodec_open2(w.audio, acodec, nullptr) < 0) return Fail("cannot open the sound encoder");
        avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
        w.audioStream->time_base = w.audio->time_base;
    }

    // Opened only after the encoders, so a failure before this point creates no file.
    if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return Fail("cannot create the file");
    if (avformat_write_header(w.format, nullptr) < 0) return Fail("cannot write the header");

    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    // The default 2 seconds give 60 pictures and 96000 samples.
    const int frames = static_cast<int>(std::lround(shape.seconds * shape.fps));
    const int samplesTotal = static_cast<int>(std::lround(shape.seconds * shape.sampleRate));
    const int samplesPerBlock = 1024;
    int samplesDone = 0;

    // Adds whole blocks until the sound reaches the given time, so it may run ahead. At the
    // defaults the first picture needs about 1600 samples and gets 2048; the second needs 3200 and
    // brings the total to 4096.
    auto writeAudioUpTo = [&](double seconds) -> bool {
        if (!w.audio) return true;
        const int until = std::min(samplesTotal, static_cast<int>(seconds * shape.sampleRate));
        while (samplesDone < until) {
            // The last block is cut to what is left: 96000 samples make 93 full blocks and one of
            // 768.
            const int n = std::min(samplesPerBlock, samplesTotal - samplesDone);
            AVFrame* f = av_frame_alloc();
            f->format = AV_SAMPLE_FMT_S16;
            f->nb_samples = n;
            f->sample_rate = shape.sampleRate;
            av_channel_layout_copy(&f->ch_layout, &w.audio->ch_layout);
            av_frame_get_buffer(f, 0);
            auto* out = reinterpret_cast<std::int16_t*>(f->data[0]);
            for (int i = 0; i < n; ++i) {
                // Time counts from the start of the movie, not of the block, so the wave runs on
                // without a jump between blocks.
                const double t = static_cast<double>(samplesDone + i) / shape.sampleRate;
                const auto v = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * M_PI * 440.0 * t));
                out[i * 2] = v;
                out[i * 2 + 1] = v;
            }
            f->pts = samplesDone;
            samplesDone += n;
            const bool ok = avcodec_send_frame(w.audio, f) >= 0 && w.Drain(w.audio, w.audioStream);
            // Freed before the result is tested, so a failure does not leak the frame.
            av_frame_free(&f);
            if (!ok) return false;
        }
        return true;
    };

    for (int i = 0; i < frames; ++i) {
        AVFrame* f = av_frame_alloc();
        f->format = AV_PIX_FMT_YUV420P;
        f->width = shape.width;
        f->height = shape.height;
        av_frame_get_buffer(f, 0);
        const FrameRgb c = FrameColor(i);
        // BT.601 limited range, as the decoder's conversion expects.
        const int y = static_cast<int>(16 + 0.257 * c.r + 0.504 * c.g + 0.098 * c.b);
        // Frame 0, (0, 96, 255), becomes y 89, u 212, v 74.
        const int u = static_cast<int>(128 - 0.148 * c.r - 0.291 * c.g + 0.439 * c.b);
        const int v = static_cast<int>(128 + 0.439 * c.r - 0.368 * c.g - 0.071 * c.b);
        // The top quarter is a white band, so a picture drawn upside down shows.
        const int band = shape.height / 4;
        // Rows are stepped by linesize, not width, because FFmpeg may pad them.
        for (int row = 0; row < shape.height; ++row)
            for (int col = 0; col < shape.width; ++col)
                f->data[0][row * f->linesize[0] + col] = static_cast<std::uint8_t>(row < band ? 235 : y);
        for (int row = 0; row < shape.height / 2; ++row)
            for (int col = 0; col < shape.width / 2; ++col) {
                // Colour planes have half the rows, so row * 2 is the picture row. At height 36
                // the band is 9 rows, and colour rows 0 to 4 are neutral.
                const bool white = row * 2 < band;
                f->data[1][row * f->linesize[1] + col] = static_cast<std::uint8_t>(white ? 128 : u);
                f->data[2][row * f->linesize[2] + col] = static_cast<std::uint8_t>(white ? 128 : v);
            }
        f->pts = i;
        const bool ok = avcodec_send_frame(w.video, f) >= 0 && w.Drain(w.video, w.videoStream);
        av_frame_free(&f);
        if (!ok) return Fail("cannot encode a picture");
        if (!writeAudioUpTo(static_cast<double>(i + 1) / shape.fps)) return Fail("cannot encode the sound");
    }
    // Rounding can end the pictures before the sound: 2.01 seconds at 30 fps give 60 pictures, and
    // this adds the last 0.01 seconds.
    if (!writeAudioUpTo(shape.seconds)) return Fail("cannot encode the sound");
    // A null frame starts the flush, so Drain then also gets the packets the encoder held back.
    avcodec_send_frame(w.video, nullptr);
    if (!w.Drain(w.video, w.videoStream)) return Fail("cannot flush the picture");
    if (w.audio) {
        avcodec_send_frame(w.audio, nullptr);
        if (!w.Drain(w.audio, w.audioStream)) return Fail("cannot flush the sound");
    }
    if (av_write_trailer(w.format) < 0) return Fail("cannot finish the file");
    return true;
}

}  // namespace TestSupport
