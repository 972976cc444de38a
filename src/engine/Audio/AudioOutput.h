#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// Where the mixer's frames go. Stereo float frames at `Rate()`.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    [[nodiscard]] virtual int Rate() const = 0;
    // False: the frames are not wanted (nothing would hear them), so the mixer only advances time.
    [[nodiscard]] virtual bool WantsSamples() const = 0;
    virtual void Queue(const float* stereo, std::int64_t frames) = 0;
};

// No device: time still advances, so playback ends when it would have been heard to end.
class NullAudioOutput final : public IAudioOutput {
public:
    explicit NullAudioOutput(int rate) : _rate(rate) {}
    [[nodiscard]] int Rate() const override { return _rate; }
    [[nodiscard]] bool WantsSamples() const override { return false; }
    void Queue(const float*, std::int64_t) override {}

private:
    int _rate;
};

// The default audio device through SDL's queued output; null when no device opens.
std::unique_ptr<IAudioOutput> OpenDeviceOutput(int rate);

}  // namespace Engine
