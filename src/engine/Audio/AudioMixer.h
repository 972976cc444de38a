#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Audio/AudioOutput.h"
#include "Core/Object.h"

namespace Engine {

class AudioClip;
class Component;

// One sounding instance of a clip; reads as gone once it ends or the mixer resets.
struct AudioVoice {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    [[nodiscard]] bool Valid() const { return generation != 0; }
    bool operator==(const AudioVoice&) const = default;
};

struct VoiceSettings {
    float volume = 1.0f;
    bool loop = false;
    int bus = 0;
};

// Sums every playing voice into stereo frames at the output's rate. Stepped once per frame at the
// end of the frame by the frame time that passed (headless: the fixed step), counted in whole
// output frames from the start, so a clip ends exactly when its length has passed. A clip is
// converted to the output rate once, when it is first mixed; its length stays its own.
class AudioMixer {
public:
    static constexpr int DEFAULT_RATE = 48000;
    // Every voice's bus before one is chosen; its volume is the master volume of the others.
    static constexpr int DEFAULT_BUS = 0;

    static AudioMixer& Get();

    // An invalid voice when the clip has no samples (its load error is logged).
    AudioVoice Play(const std::shared_ptr<AudioClip>& clip, VoiceSettings settings);
    // With a release time the voice fades out linearly over that many seconds, then ends.
    void Stop(AudioVoice voice, double releaseSeconds = 0.0);
    void SetPaused(AudioVoice voice, bool paused);
    void SetVolume(AudioVoice voice, float volume);
    void SetLoop(AudioVoice voice, bool loop);
    [[nodiscard]] bool IsAlive(AudioVoice voice) const;
    [[nodiscard]] bool IsPaused(AudioVoice voice) const;
    [[nodiscard]] bool IsReleasing(AudioVoice voice) const;
    // Seconds into the clip (wraps when looping).
    [[nodiscard]] double Position(AudioVoice voice) const;
    [[nodiscard]] std::size_t VoiceCount() const;

    // Buses by name, made on first use; a voice's gain is its volume × its bus × the default bus.
    int Bus(std::string_view name);
    void SetBusVolume(int bus, float volume);
    [[nodiscard]] float BusVolume(int bus) const;

    [[nodiscard]] int OutputRate() const;
    [[nodiscard]] bool HasDevice() const { return _deviceOpen; }
    // Replaces the output (tests, benchmarks); the default is the device in a window, else null.
    void SetOutput(std::unique_ptr<IAudioOutput> output);

    // Advances every voice by `frames` output frames without making samples.
    void Advance(std::int64_t frames);
    // Adds `frames` stereo frames of every voice to `stereo` (which the caller clears) and
    // advances the voices by as much.
    void Mix(float* stereo, std::int64_t frames);
    // The frame hook's work: the frames due since the last step, mixed to the output or skipped.
    void Step();

    // Stops every voice and forgets buses and output; handles taken earlier read as gone.
    void Reset();

private:
    struct Voice;
    struct ConvertedClip;
    friend class AudioMixerRunner;

    AudioMixer() = default;
    void EnsureRunner();
    void RunnerGone();
    [[nodiscard]] Voice* Find(AudioVoice voice);
    [[nodiscard]] const Voice* Find(AudioVoice voice) const;
    void Prepare(Voice& voice);
    void AdvanceVoice(Voice& voice, std::int64_t frames, float* mixInto);
    void Release(std::uint32_t index);

    std::vector<std::unique_ptr<Voice>> _voices;
    std::vector<std::uint32_t> _generations;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active;
    std::vector<std::string> _busNames{"Master"};
    std::vector<float> _busVolumes{1.0f};
    std::vector<std::shared_ptr<ConvertedClip>> _converted;
    std::unique_ptr<IAudioOutput> _output;
    std::vector<float> _mixBuffer;
    ObjectRef<Component> _runner;
    int _hookToken = 0;
    bool _deviceOpen = false;
    double _clockStart = 0.0;
    std::int64_t _framesDone = 0;
};

}  // namespace Engine
