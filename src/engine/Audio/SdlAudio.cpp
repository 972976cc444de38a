/*
 * Sends mixed frames to an SDL audio device and converts clips to stereo float at the output rate.
 * Queue keeps the device's backlog between a short lead of silence and an upper limit.
 * ConvertToStereo feeds an SDL audio stream piece by piece and falls back to plain linear
 * interpolation if the stream cannot be made or fails.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Audio/AudioConvert.h"
#include "Audio/AudioOutput.h"
#include "Base/Debug.h"

namespace Engine {
namespace {

constexpr int DEVICE_BUFFER_FRAMES = 1024;
// Queued ahead of the first frames so the device never starves between two frames.
constexpr double PREFILL_SECONDS = 0.05;
// More than this queued means the frames come faster than the device plays: drop, do not pile up.
constexpr double MAX_QUEUED_SECONDS = 0.25;
// A multiple of both frame sizes (2 bytes mono, 4 stereo), so no piece splits a frame.
constexpr std::size_t CONVERT_CHUNK_BYTES = 1024;

// Owns the open device and one reference to SDL's audio subsystem; the destructor gives both back,
// device first.
class SdlQueuedOutput final : public IAudioOutput {
public:
    SdlQueuedOutput(SDL_AudioDeviceID device, int rate) : _device(device), _rate(rate) {}
    ~SdlQueuedOutput() override {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    [[nodiscard]] int Rate() const override { return _rate; }
    [[nodiscard]] bool WantsSamples() const override { return true; }
    void Queue(const float* stereo, std::int64_t frames) override {
        const std::uint32_t frameBytes = 2 * sizeof(float);
        std::uint32_t queued = SDL_GetQueuedAudioSize(_device) / frameBytes;
        // True at the start and whenever the device has run dry. At 48000 Hz the silence is 4800
        // floats, or 2400 frames.
        if (queued == 0) {
            std::vector<float> silence(static_cast<std::size_t>(2 * PREFILL_SECONDS * _rate), 0.0f);
            SDL_QueueAudio(_device, silence.data(),
                           static_cast<std::uint32_t>(silence.size() * sizeof(float)));
        } else if (queued > MAX_QUEUED_SECONDS * _rate) {
            return;
        }
        SDL_QueueAudio(_device, stereo, static_cast<std::uint32_t>(frames * frameBytes));
    }

private:
    SDL_AudioDeviceID _device;
    int _rate;
};

// Needs at least one frame and positive rates, which ConvertToStereo checks before calling.
std::vector<float> LinearToStereo(const std::int16_t* samples, std::int64_t frames, int channels,
                                  int fromRate, int toRate) {
    std::int64_t outFrames = (frames * toRate + fromRate - 1) / fromRate;
    std::vector<float> out(static_cast<std::size_t>(2 * outFrames));
    for (std::int64_t i = 0; i < outFrames; ++i) {
        // Position in the source: from 22050 to 44100 Hz, output frame 3 lies at 1.5, halfway
        // between source frames 1 and 2.
        double at = static_cast<double>(i) * fromRate / toRate;
        auto a = static_cast<std::int64_t>(at);
        // The last frame has no successor, so it is blended with itself.
        std::int64_t b = std::min(a + 1, frames - 1);
        float t = static_cast<float>(at - static_cast<double>(a));
        for (int c = 0; c < 2; ++c) {
            // Mono feeds both sides.
            int ch = channels == 1 ? 0 : c;
            float sa = samples[a * channels + ch] / 32768.0f;
            float sb = samples[b * channels + ch] / 32768.0f;
            out[2 * i + c] = sa + (sb - sa) * t;
        }
    }
    return out;
}

}  // namespace

// A null result is not fatal: the mixer then uses NullAudioOutput.
std::unique_ptr<IAudioOutput> OpenDeviceOutput(int rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio system (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = DEVICE_BUFFER_FRAMES;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the device needs.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Debug::LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "); playing silently");
        // Undoes the init above, as no output object exists to do it later.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; without this the queue would never drain.
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<SdlQueuedOutput>(device, rate);
}

std::vector<float> ConvertToStereo(const std::int16_t* samples, std::int64_t frames, int channels,
                                   int fromRate, int toRate) {
    // Anything that cannot be converted gives no samples, which the mixer plays as silence.
    if (frames <= 0 || channels < 1 || channels > 2 || fromRate <= 0 || toRate <= 0) return {};
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), fromRate, AUDIO_F32SYS, 2, toRate);
    if (!stream) return LinearToStereo(samples, frames, channels, fromRate, toRate);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(2 * ((frames * toRate) / fromRate + 64)));
    // Moves all that is ready from the stream to `out`; false only when SDL reports an error. The
    // buffer grows by the amount announced, then shrinks to what was really read.
    auto drain = [&] {
        for (;;) {
            int available = SDL_AudioStreamAvailable(stream);
            if (available <= 0) return true;
            std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(available) / sizeof(float));
            int got = SDL_AudioStreamGet(stream, out.data() + at, available);
            if (got < 0) return false;
            out.resize(at + static_cast<std::size_t>(got) / sizeof(float));
            if (got == 0) return true;
        }
    };
    // Fed in small pieces: large puts lose frames in this SDL version's resampler.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples);
    const std::size_t total = static_cast<std::size_t>(frames * channels) * sizeof(std::int16_t);
    bool ok = true;
    for (std::size_t at = 0; ok && at < total; at += CONVERT_CHUNK_BYTES) {
        int n = static_cast<int>(std::min(CONVERT_CHUNK_BYTES, total - at));
        ok = SDL_AudioStreamPut(stream, bytes + at, n) == 0 && drain();
    }
    // The stream holds back samples for resampling; without the flush the clip's tail would be
    // missing.
    ok = ok && SDL_AudioStreamFlush(stream) == 0 && drain();
    // Drops a stray half frame, so left and right stay paired.
    out.resize(out.size() / 2 * 2);
    SDL_FreeAudioStream(stream);
    // A partly converted result is thrown away and the whole clip is done again.
    if (!ok) return LinearToStereo(samples, frames, channels, fromRate, toRate);
    return out;
}

}  // namespace Engine
