/*
 * Decodes a movie file with FFmpeg into pictures on demand and into one block of stereo sound.
 * Open must succeed first; it picks the video stream, opens its decoder and fills in the size and,
 * if known, the length. Scan then runs through the file with a reader of its own, collecting the
 * sound and finding out how far the packets reach, so the picture reader stays at the beginning.
 * AdvanceTo moves forward to the frame due at a given time, and CopyFrame converts that frame for
 * a texture. Failures come back as error values, with FFmpeg's resources held by owning pointers
 * throughout.
 */
#include "Movie/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Assets/Texture2D.h"
#include "Movie/MovieFormat.h"

namespace Platform::Movie {

namespace {

std::string AvText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buffer, sizeof buffer);
    return buffer;
}

Engine::Error Fail(MovieError code, std::string text) {
    return Engine::Error::From(code, std::move(text));
}

// Most of FFmpeg's free functions take the address of a pointer and null it. The deleter's
// parameter is a copy, so its address serves; the owning pointer forgets its own value anyway.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleCloser {
    void operator()(SwsContext* c) const { sws_freeContext(c); }
};
struct ResampleCloser {
    void operator()(SwrContext* c) const { swr_free(&c); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameCloser>;
using Packet = std::unique_ptr<AVPacket, PacketCloser>;

Engine::Result<Format> OpenFormat(const std::string& path) {
    // Failures reach the log once, as our own line; FFmpeg's own chatter would repeat them.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    AVFormatContext* raw = nullptr;
    if (int rc = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); rc < 0)
        return Fail(MovieError::OpenFailed, "cannot open " + path + ": " + AvText(rc));
    // Owned only from here on: avformat_open_input frees the context itself when it fails.
    Format format(raw);
    // Some containers say little about their streams up front, so FFmpeg reads a few packets to
    // complete the codec parameters used later.
    if (int rc = avformat_find_stream_info(format.get(), nullptr); rc < 0)
        return Fail(MovieError::OpenFailed, "cannot read the streams of " + path + ": " + AvText(rc));
    return format;
}

Engine::Result<Codec> OpenCodec(AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return Fail(MovieError::CodecFailed, "no decoder for the stream");
    Codec context(avcodec_alloc_context3(codec));
    // The stream's parameters have to be in the context before avcodec_open2, since many decoders
    // need the size or extra data they carry.
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0)
        return Fail(MovieError::CodecFailed, "cannot set up the decoder");
    // The decoder's own threads; the player stays on the main thread.
    context->thread_count = 0;
    if (int rc = avcodec_open2(context.get(), codec, nullptr); rc < 0)
        return Fail(MovieError::CodecFailed, std::string("cannot open the decoder: ") + AvText(rc));
    return context;
}

// The stream's first time stamp in seconds, or 0 when unknown. A start of 9000 in units of 1/90000
// s is 0.1 s; subtracting it makes the movie's times begin at 0.
double StreamStart(const AVStream* stream) {
    return stream->start_time == AV_NOPTS_VALUE
               ? 0.0
               : static_cast<double>(stream->start_time) * av_q2d(stream->time_base);
}

}  // namespace

// The picture side of the decoder. `current` is the frame to show and `pending` the one decoded
// after it whose time has not come; the two flags say whether each holds a picture, as the frame
// objects themselves are allocated once and reused.
struct MovieDecoder::Impl {
    std::string path;
    Format format;
    Codec video;
    int videoIndex = -1;
    double videoStart = 0.0;
    Frame current{av_frame_alloc()};
    Frame pending{av_frame_alloc()};
    Packet packet{av_packet_alloc()};
    bool hasCurrent = false;
    bool hasPending = false;
    double pendingTime = 0.0;
    // The end has two stages: `flushed` means that the file is used up and the decoder was told
    // so, `ended` that the decoder has also given out its last frame.
    bool flushed = false;
    bool ended = false;
    std::unique_ptr<SwsContext, ScaleCloser> scale;
    // The converter's output: its vector code writes whole blocks, past the end of a row whose
    // width is not a multiple of the block, so it gets rows of its own with room to spare.
    std::vector<std::uint8_t> rgba;

    // Seconds from the stream's start. FFmpeg's best estimate comes first, then the frame's own
    // stamp, then 0. A stamp of 18000 in units of 1/90000 s with a start of 0.1 s gives 0.2 - 0.1
    // = 0.1 s.
    double TimeOf(const AVFrame& frame) const {
        std::int64_t pts = frame.best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) pts = frame.pts;
        if (pts == AV_NOPTS_VALUE) return 0.0;
        return static_cast<double>(pts) * av_q2d(format->streams[videoIndex]->time_base) - videoStart;
    }

    // The next decoded frame into `pending`; false at the end of the stream.
    Engine::Result<bool> ReceiveNext() {
        for (;;) {
            // Asks for a frame before feeding anything, because one packet can yield several
            // frames or none. Packets are read only when the decoder answers EAGAIN, which is also
            // when it has room for them.
            int rc = avcodec_receive_frame(video.get(), pending.get());
            if (rc == 0) return true;
            if (rc == AVERROR_EOF) return false;
            if (rc != AVERROR(EAGAIN))
                return Fail(MovieError::DecodeFailed, "cannot decode " + path + ": " + AvText(rc));
            if (flushed) return false;
            rc = av_read_frame(format.get(), packet.get());
            if (rc < 0) {
                if (rc != AVERROR_EOF)
                    return Fail(MovieError::DecodeFailed, "cannot read " + path + ": " + AvText(rc));
                // A null packet starts draining. Decoders hold frames back to reorder them, and
                // without this the last pictures would be lost.
                avcodec_send_packet(video.get(), nullptr);
                flushed = true;
                continue;
            }
            if (packet->stream_index == videoIndex) {
                rc = avcodec_send_packet(video.get(), packet.get());
                // The decoder keeps its own reference to the data, so the packet is released
                // whether or not it was accepted, and can be reused for the next read.
                av_packet_unref(packet.get());
                if (rc < 0 && rc != AVERROR(EAGAIN))
                    return Fail(MovieError::DecodeFailed, "cannot decode " + path + ": " + AvText(rc));
            } else {
                av_packet_unref(packet.get());
            }
        }
    }
};

MovieDecoder::MovieDecoder() : _impl(std::make_unique<Impl>()) {}
MovieDecoder::~MovieDecoder() = default;

Engine::Status MovieDecoder::Open(const std::string& path) {
    // A fresh Impl drops all state of a file opened earlier, so one decoder can open several files
    // in turn.
    _impl = std::make_unique<Impl>();
    _info = {};
    _impl->path = path;
    auto format = OpenFormat(path);
    if (!format) return format.GetError();
    _impl->format = std::move(format).Value();
    AVFormatContext* fc = _impl->format.get();
    _impl->videoIndex = av_find_best_stream(fc, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (_impl->videoIndex < 0) return Fail(MovieError::NoVideo, path + " holds no picture");
    AVStream* stream = fc->streams[_impl->videoIndex];
    const int width = stream->codecpar->width;
    const int height = stream->codecpar->height;
    // Sizes out of range are turned away before a decoder is opened for them.
    if (width <= 0 || height <= 0 || width > MAX_FRAME_SIZE || height > MAX_FRAME_SIZE)
        return Fail(MovieError::TooLarge, path + ": unsupported picture size");
    auto codec = OpenCodec(stream);
    if (!codec) return Fail(MovieError::CodecFailed, path + ": " + codec.GetError().message);
    _impl->video = std::move(codec).Value();
    _impl->videoStart = StreamStart(stream);
    // Only the picture's packets are needed from this reader.
    for (unsigned i = 0; i < fc->nb_streams; ++i)
        if (static_cast<int>(i) != _impl->videoIndex) fc->streams[i]->discard = AVDISCARD_ALL;
    _info.width = width;
    _info.height = height;
    // The container's length is in microseconds: 2500000 becomes 2.5 s. When it gives none, Scan
    // fills the field in from the packets.
    if (fc->duration != AV_NOPTS_VALUE && fc->duration > 0)
        _info.duration = static_cast<double>(fc->duration) / AV_TIME_BASE;
    _info.hasAudio = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    return Engine::Success();
}

// Reads the whole file once through a second reader. Picture packets are not decoded here, only
// their time stamps count; sound packets are decoded and appended to `stereo` as interleaved
// 16-bit pairs at audioRate. A rate of 0 or less skips the sound but still measures the length.
Engine::Status MovieDecoder::Scan(int audioRate, std::vector<std::int16_t>& stereo) {
    stereo.clear();
    auto opened = OpenFormat(_impl->path);
    if (!opened) return opened.GetError();
    Format format = std::move(opened).Value();
    AVFormatContext* fc = format.get();

    Codec audio;
    std::unique_ptr<SwrContext, ResampleCloser> resample;
    int audioIndex = -1;
    if (audioRate > 0 && _info.hasAudio) {
        audioIndex = av_find_best_stream(fc, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        auto codec = OpenCodec(fc->streams[audioIndex]);
        if (!codec)
            return Fail(MovieError::CodecFailed, _impl->path + " (sound): " + codec.GetError().message);
        audio = std::move(codec).Value();
        AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* swr = nullptr;
        // The input side is described by the opened decoder, the output side is fixed, so any
        // channel layout, sample format or rate the resampler supports ends up in the one form
        // wanted here.
        if (swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, audioRate, &audio->ch_layout,
                                audio->sample_fmt, audio->sample_rate, 0, nullptr) < 0 ||
            swr_init(swr) < 0) {
            // Still a raw pointer at this point, so it is freed by hand; `resample` takes over
            // only a converter that was set up fully.
            swr_free(&swr);
            return Fail(MovieError::CodecFailed, _impl->path + ": cannot convert the sound");
        }
        resample.reset(swr);
    }

    Frame frame(av_frame_alloc());
    // Takes out every frame the sound decoder has ready. It runs after each packet sent, so the
    // decoder has room for the next one.
    auto drain = [&]() -> Engine::Status {
        for (;;) {
            int rc = avcodec_receive_frame(audio.get(), frame.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return Engine::Success();
            if (rc < 0) return Fail(MovieError::DecodeFailed, _impl->path + " (sound): " + AvText(rc));
            // An upper bound in samples per channel. The vector grows by that much and is then cut
            // to what was written: with room 1100 and 1024 samples got, it grows by 2200 values
            // and keeps 2048.
            const int room = swr_get_out_samples(resample.get(), frame->nb_samples);
            const std::size_t at = stereo.size();
            stereo.resize(at + static_cast<std::size_t>(std::max(room, 0)) * 2);
            // Taken after the resize, which may have moved the buffer.
            auto* out = reinterpret_cast<std::uint8_t*>(stereo.data() + at);
            const int got =
                swr_convert(resample.get(), &out, room,
                            const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
            stereo.resize(at + static_cast<std::size_t>(std::max(got, 0)) * 2);
            av_frame_unref(frame.get());
        }
    };

    // The furthest end of any packet so far. A maximum is needed because packets arrive in
    // decoding order, with the streams interleaved, so the last one read need not end last.
    double lastEnd = 0.0;
    Packet packet(av_packet_alloc());
    for (;;) {
        int rc = av_read_frame(fc, packet.get());
        if (rc == AVERROR_EOF) break;
        if (rc < 0) return Fail(MovieError::Truncated, "cannot read " + _impl->path + ": " + AvText(rc));
        const AVStream* stream = fc->streams[packet->stream_index];
        if (packet->pts != AV_NOPTS_VALUE) {
            // A packet stamped 87000 and lasting 3000 in units of 1/90000 s, in a stream starting
            // at 0, ends at 1 s. Without a known duration its start is used.
            const double end =
                static_cast<double>(packet->pts + std::max<std::int64_t>(packet->duration, 0)) *
                    av_q2d(stream->time_base) -
                StreamStart(stream);
            lastEnd = std::max(lastEnd, end);
        }
        // audioIndex stays -1 when no sound is wanted, so no packet matches and the null decoder
        // is never touched.
        if (packet->stream_index == audioIndex) {
            rc = avcodec_send_packet(audio.get(), packet.get());
            av_packet_unref(packet.get());
            if (rc < 0 && rc != AVERROR(EAGAIN))
                return Fail(MovieError::DecodeFailed, _impl->path + " (sound): " + AvText(rc));
            if (auto drained = drain(); !drained) return drained;
        } else {
            av_packet_unref(packet.get());
        }
    }
    if (audio) {
        // Two buffers are emptied in order: first the decoder, by a null packet, then the
        // resampler, which holds back some samples for its filter and gives them up when called
        // without input.
        avcodec_send_packet(audio.get(), nullptr);
        if (auto drained = drain(); !drained) return drained;
        const int tail = swr_get_out_samples(resample.get(), 0);
        if (tail > 0) {
            const std::size_t at = stereo.size();
            stereo.resize(at + static_cast<std::size_t>(tail) * 2);
            auto* out = reinterpret_cast<std::uint8_t*>(stereo.data() + at);
            const int got = swr_convert(resample.get(), &out, tail, nullptr, 0);
            stereo.resize(at + static_cast<std::size_t>(std::max(got, 0)) * 2);
        }
    }
    // With no length from the container, the packets decide it. Otherwise they have to reach the
    // stated length to within the tolerance, which is how a file that was cut off is noticed
    // before it plays.
    if (_info.duration <= 0.0) {
        _info.duration = lastEnd;
    } else if (lastEnd + LENGTH_TOLERANCE_SECONDS < _info.duration) {
        return Fail(MovieError::Truncated, _impl->path + " ends at " + std::to_string(lastEnd) + " s of " +
                                               std::to_string(_info.duration) + " s");
    }
    if (_info.duration <= 0.0) return Fail(MovieError::DecodeFailed, _impl->path + " holds no frames");
    return Engine::Success();
}

Engine::Result<bool> MovieDecoder::AdvanceTo(double seconds) {
    Impl& d = *_impl;
    if (!d.video) return false;
    bool changed = false;
    for (;;) {
        if (!d.hasPending) {
            if (d.ended) break;
            auto next = d.ReceiveNext();
            if (!next) return next.GetError();
            if (!next.Value()) {
                // Remembered so that later calls do not ask the drained decoder again. The last
                // frame stays current.
                d.ended = true;
                break;
            }
            d.hasPending = true;
            d.pendingTime = d.TimeOf(*d.pending);
        }
        // The first frame shows from the start whatever its time stamp.
        if (d.pendingTime > seconds && d.hasCurrent) break;
        // Swaps the pointers rather than copying the picture; the old frame's buffers are then
        // released so that its shell can take the next decoded one.
        std::swap(d.current, d.pending);
        av_frame_unref(d.pending.get());
        d.hasPending = false;
        d.hasCurrent = true;
        changed = true;
    }
    return changed;
}

// Turns true in the same AdvanceTo call that shows the last frame, since the loop goes on to look
// for another and finds none.
bool MovieDecoder::AtEnd() const {
    return _impl->ended && !_impl->hasPending;
}

void MovieDecoder::CopyFrame(Engine::Texture2D& texture) {
    Impl& d = *_impl;
    if (!d.hasCurrent) return;
    const AVFrame& f = *d.current;
    // A texture created with size 0 by 0 gets its real size here, before its pixels are written.
    if (texture.Width() != f.width || texture.Height() != f.height) texture.Resize(f.width, f.height);
    // sws_getCachedContext takes over the old context and returns it when the size and format are
    // unchanged, or frees it and makes another. Hence release() on the way in and reset() on what
    // comes back.
    d.scale.reset(sws_getCachedContext(d.scale.release(), f.width, f.height,
                                       static_cast<AVPixelFormat>(f.format), f.width, f.height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!d.scale) return;
    const int stride = f.width * 4;
    // Rounds the row up to a multiple of 64 bytes: a width of 100 needs 400 bytes and gets (400 +
    // 63) / 64 * 64 = 448. The extra 64 bytes below give the last row the same slack.
    const int paddedStride = (stride + 63) / 64 * 64;
    d.rgba.resize(static_cast<std::size_t>(paddedStride) * f.height + 64);
    std::uint8_t* dst[4] = {d.rgba.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {paddedStride, 0, 0, 0};
    sws_scale(d.scale.get(), f.data, f.linesize, 0, f.height, dst, dstStride);
    // Copied upwards from the last row: the texture's first row is the picture's bottom.
    auto* bytes = reinterpret_cast<std::uint8_t*>(texture.PixelData());
    // Only the `stride` bytes of real pixels are copied, leaving out the padding. In a picture 4
    // rows high, row 0 lands in the texture's row 3 and row 3 in row 0.
    for (int y = 0; y < f.height; ++y)
        std::memcpy(bytes + static_cast<std::ptrdiff_t>(f.height - 1 - y) * stride,
                    d.rgba.data() + static_cast<std::ptrdiff_t>(y) * paddedStride, stride);
    texture.Apply();
}

}  // namespace Platform::Movie
