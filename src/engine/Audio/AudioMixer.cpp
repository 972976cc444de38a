/*
 * Mixes voices on a clock counted in output frames. Play puts a voice in a slot and lists it in
 * _active; Step turns the time since _clockStart into frames due, and Mix runs AdvanceVoice over
 * the listed voices, then frees the dead ones. Callers hold a slot index with a generation, which
 * Find checks, so an old handle finds nothing. The output, runner object and frame hook are made
 * by the first Play, and losing the runner resets everything.
 */
#include "Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Assets/AudioClip.h"
#include "Audio/AudioConvert.h"
#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Time/Time.h"

namespace Engine {

// Lives on the mixer's keep-alive object: when the world is torn down, the voices go with it.
class AudioMixerRunner final : public Behaviour {
protected:
    void OnDestroy() override { AudioMixer::Get().RunnerGone(); }
};

// A clip's samples at one output rate, shared by every voice that plays it at that rate.
struct AudioMixer::ConvertedClip {
    // Weak, so the cache does not keep a clip alive.
    std::weak_ptr<AudioClip> clip;
    const AudioClip* raw = nullptr;
    int rate = 0;
    std::vector<float> stereo;
};

struct AudioMixer::Voice {
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<ConvertedClip> pcm;
    // Copied in Play; AdvanceVoice works out the length in output frames from this and clipRate.
    std::int64_t clipFrames = 0;
    std::int64_t clipRate = 1;
    std::int64_t elapsed = 0;  // output frames into the current pass over the clip
    std::int64_t skip = 0;     // frames of the running step that passed before the voice started
    float volume = 1.0f;
    bool loop = false;
    int bus = DEFAULT_BUS;
    bool paused = false;
    // Marks an ended voice. The slot stays filled until Mix sweeps it, so _active does not change
    // while it is walked.
    bool dead = false;
    std::int64_t releaseTotal = 0;
    std::int64_t releaseLeft = -1;  // -1: not releasing
};

namespace {

constexpr int FRAME_ORDER_AUDIO = 1000;
// The most frames mixed in one step; a longer stall is skipped, not queued.
constexpr int MAX_MIX_DIVISOR = 4;

// Rounds up, for a >= 0 and b > 0: 100 clip frames at 44100 Hz last 108.8 frames at 48000 Hz,
// counted as 109.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

}  // namespace

AudioMixer& AudioMixer::Get() {
    // Never destroyed: the engine may tear its objects down after static destructors ran.
    static AudioMixer* mixer = new AudioMixer();
    return *mixer;
}

// Output and runner are checked apart, because SetOutput may have installed an output before the
// first Play.
void AudioMixer::EnsureRunner() {
    if (!_output) {
        _output = Application::IsHeadless() ? nullptr : OpenDeviceOutput(DEFAULT_RATE);
        _deviceOpen = _output != nullptr;
        if (!_output) _output = std::make_unique<NullAudioOutput>(DEFAULT_RATE);
    }
    if (_runner) return;
    auto* go = GameObject::Create("[Audio]");
    Object::DontDestroyOnLoad(go);
    _runner = ObjectRef<Component>(go->AddComponent<AudioMixerRunner>());
    _hookToken = Application::AddFrameHook(
        FramePhase::EndOfFrame, [] { Get().Step(); }, FRAME_ORDER_AUDIO);
    // These two belong together: Step and Play compare the time since _clockStart with
    // _framesDone.
    _clockStart = Time::RealtimeSinceStartupAsDouble();
    _framesDone = 0;
}

// The hook goes first and _runner is emptied, so that the next Play builds a new runner instead of
// returning early in EnsureRunner.
void AudioMixer::RunnerGone() {
    if (_hookToken != 0) Application::RemoveFrameHook(_hookToken);
    _hookToken = 0;
    _runner.Reset();
    Reset();
}

// Slots and generations are kept on purpose: clearing them would let an old handle match a new
// voice. Called directly, this leaves the hook in place, and Step does nothing until there is an
// output again.
void AudioMixer::Reset() {
    for (std::uint32_t index : _active)
        Release(index);
    _active.clear();
    _busNames.assign(1, "Master");
    _busVolumes.assign(1, 1.0f);
    _converted.clear();
    _output.reset();
    _deviceOpen = false;
}

int AudioMixer::OutputRate() const {
    return _output ? _output->Rate() : DEFAULT_RATE;
}

void AudioMixer::SetOutput(std::unique_ptr<IAudioOutput> output) {
    _output = std::move(output);
    _deviceOpen = false;
    // Samples converted for the old rate must not be reused; AdvanceVoice calls Prepare again at
    // the next mix.
    for (std::uint32_t index : _active)
        _voices[index]->pcm.reset();
}

AudioVoice AudioMixer::Play(const std::shared_ptr<AudioClip>& clip, VoiceSettings settings) {
    if (!clip) return {};
    if (auto loaded = clip->LoadAudioData(); !loaded) {
        Debug::LogError(loaded.GetError().message);
        return {};
    }
    EnsureRunner();
    std::uint32_t index = 0;
    // Freed slots are reused first. _voices and _generations grow together, so one index serves
    // both.
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_voices.size());
        _voices.emplace_back();
        _generations.push_back(0);
    }
    // A fresh slot goes from 0 to 1, which makes its handle valid. Release then makes it 2 and the
    // next Play 3, so a handle holding 1 no longer matches.
    ++_generations[index];
    auto v = std::make_unique<Voice>();
    v->clip = clip;
    v->clipFrames = clip->Samples();
    v->clipRate = clip->Frequency();
    v->volume = settings.volume;
    v->loop = settings.loop;
    v->bus =
        settings.bus >= 0 && settings.bus < static_cast<int>(_busVolumes.size()) ? settings.bus : DEFAULT_BUS;
    // The time of the frame in progress had passed before this voice began.
    double now = Time::RealtimeSinceStartupAsDouble();
    // At 48000 Hz, with 1.01 s on the clock and 48000 frames done, skip is 48480 - 48000 = 480.
    // The next Step counts those 480 frames as due, and AdvanceVoice passes over them.
    v->skip = std::max<std::int64_t>(0, std::llround((now - _clockStart) * OutputRate()) - _framesDone);
    _voices[index] = std::move(v);
    _active.push_back(index);
    return {index, _generations[index]};
}

// A dead voice reads as gone at once, even before Mix has freed its slot.
AudioMixer::Voice* AudioMixer::Find(AudioVoice voice) {
    if (!voice.Valid() || voice.index >= _voices.size() || _generations[voice.index] != voice.generation)
        return nullptr;
    Voice* v = _voices[voice.index].get();
    return v && !v->dead ? v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoice voice) const {
    return const_cast<AudioMixer*>(this)->Find(voice);
}

// The early return keeps a slot from entering _free twice. Taking the index out of _active is left
// to the caller.
void AudioMixer::Release(std::uint32_t index) {
    if (!_voices[index]) return;
    _voices[index].reset();
    ++_generations[index];
    _free.push_back(index);
}

void AudioMixer::Stop(AudioVoice voice, double releaseSeconds) {
    Voice* v = Find(voice);
    if (!v) return;
    std::int64_t frames = std::llround(std::max(0.0, releaseSeconds) * OutputRate());
    // Too short to fade. This also keeps releaseTotal above zero, since AdvanceVoice divides by
    // it.
    if (frames <= 0) {
        v->dead = true;
        return;
    }
    if (v->releaseLeft >= 0 && v->releaseLeft <= frames) return;  // already fading out sooner
    v->releaseTotal = frames;
    v->releaseLeft = frames;
    // A paused voice is not advanced, so its fade would never finish.
    v->paused = false;
}

void AudioMixer::SetPaused(AudioVoice voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void AudioMixer::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void AudioMixer::SetLoop(AudioVoice voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

bool AudioMixer::IsAlive(AudioVoice voice) const {
    return Find(voice) != nullptr;
}

bool AudioMixer::IsPaused(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

bool AudioMixer::IsReleasing(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v && v->releaseLeft >= 0;
}

// elapsed counts output frames, not clip frames: 24000 at 48000 Hz reads 0.5 s. A voice that is
// gone reads 0.
double AudioMixer::Position(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<double>(v->elapsed) / OutputRate() : 0.0;
}

std::size_t AudioMixer::VoiceCount() const {
    std::size_t n = 0;
    for (std::uint32_t index : _active)
        n += _voices[index] && !_voices[index]->dead ? 1 : 0;
    return n;
}

// The position in both lists is the bus number, so they must grow together. Reset keeps only the
// first entry, so numbers taken before it no longer hold.
int AudioMixer::Bus(std::string_view name) {
    for (std::size_t i = 0; i < _busNames.size(); ++i) {
        if (_busNames[i] == name) return static_cast<int>(i);
    }
    _busNames.emplace_back(name);
    _busVolumes.push_back(1.0f);
    return static_cast<int>(_busNames.size() - 1);
}

void AudioMixer::SetBusVolume(int bus, float volume) {
    if (bus < 0 || bus >= static_cast<int>(_busVolumes.size())) return;
    _busVolumes[bus] = std::clamp(volume, 0.0f, 1.0f);
}

// An unknown bus reads as silent.
float AudioMixer::BusVolume(int bus) const {
    return bus >= 0 && bus < static_cast<int>(_busVolumes.size()) ? _busVolumes[bus] : 0.0f;
}

void AudioMixer::Prepare(Voice& voice) {
    int rate = OutputRate();
    // An entry goes only when its clip is gone and no voice still shares the samples.
    std::erase_if(_converted, [](const auto& c) { return c->clip.expired() && c.use_count() == 1; });
    for (auto& c : _converted) {
        auto held = c->clip.lock();
        // The rate must match too, as entries for an earlier output may remain. An expired clip
        // locks to null and cannot match, because Play refuses null clips.
        if (held.get() == voice.clip.get() && c->rate == rate) {
            voice.pcm = c;
            return;
        }
    }
    auto c = std::make_shared<ConvertedClip>();
    c->clip = voice.clip;
    c->raw = voice.clip.get();
    c->rate = rate;
    c->stereo = ConvertToStereo(voice.clip->Data().data(), voice.clip->Samples(), voice.clip->Channels(),
                                voice.clip->Frequency(), rate);
    _converted.push_back(c);
    voice.pcm = std::move(c);
}

// Moves one voice on by `frames`, adding its sound when mixInto is set. Timing takes the same path
// either way, so a voice ends on the same frame whether or not it is heard.
void AudioMixer::AdvanceVoice(Voice& v, std::int64_t frames, float* mixInto) {
    // Done before the pause check: this time passed before the voice began, so it must be used up
    // even if the voice is paused.
    if (v.skip > 0) {
        std::int64_t skipped = std::min(v.skip, frames);
        v.skip -= skipped;
        frames -= skipped;
        if (mixInto) mixInto += 2 * skipped;
    }
    if (v.paused) return;
    const std::int64_t rate = OutputRate();
    const std::int64_t length = CeilDiv(v.clipFrames * rate, v.clipRate);
    // Without this an empty looping clip would advance by 0 frames forever in the loop below.
    if (length <= 0) {
        v.dead = true;
        return;
    }
    // The default bus counts once: for a voice on that bus, a volume of 0.5 would otherwise be
    // applied twice and give 0.25.
    float gain = v.volume * BusVolume(v.bus) * (v.bus != DEFAULT_BUS ? BusVolume(DEFAULT_BUS) : 1.0f);
    if (mixInto && !v.pcm) Prepare(v);
    while (frames > 0 && !v.dead) {
        // Each run stops at the end of the clip or of the fade. With length 1000, elapsed 900 and
        // 300 frames to go, a looping voice runs 100, wraps, then runs 200.
        std::int64_t run = std::min(frames, length - v.elapsed);
        if (v.releaseLeft >= 0) run = std::min(run, v.releaseLeft);
        if (mixInto && gain > 0.0f) {
            const auto& pcm = v.pcm->stereo;
            std::int64_t available = static_cast<std::int64_t>(pcm.size() / 2) - v.elapsed;
            // The converted samples may be fewer than the length says; the missing frames stay
            // silent.
            std::int64_t n = std::clamp<std::int64_t>(available, 0, run);
            const float* src = pcm.data() + 2 * v.elapsed;
            if (v.releaseLeft < 0) {
                for (std::int64_t i = 0; i < 2 * n; ++i)
                    mixInto[i] += src[i] * gain;
            } else {
                float step = gain / static_cast<float>(v.releaseTotal);
                // Starts from what is left, so a fade carries on smoothly across steps: 240 of 480
                // frames left begins at half the gain.
                float g = gain * static_cast<float>(v.releaseLeft) / static_cast<float>(v.releaseTotal);
                for (std::int64_t i = 0; i < n; ++i, g -= step) {
                    mixInto[2 * i] += src[2 * i] * g;
                    mixInto[2 * i + 1] += src[2 * i + 1] * g;
                }
            }
        }
        // Counted even when nothing was added, so a muted voice still keeps time.
        v.elapsed += run;
        frames -= run;
        if (mixInto) mixInto += 2 * run;
        if (v.releaseLeft >= 0) {
            v.releaseLeft -= run;
            if (v.releaseLeft <= 0) v.dead = true;
        }
        if (v.elapsed >= length) {
            if (v.loop) {
                v.elapsed = 0;
            } else {
                v.dead = true;
            }
        }
    }
}

void AudioMixer::Advance(std::int64_t frames) {
    Mix(nullptr, frames);
}

void AudioMixer::Mix(float* stereo, std::int64_t frames) {
    if (frames <= 0) return;
    for (std::uint32_t index : _active) {
        Voice* v = _voices[index].get();
        if (v && !v->dead) AdvanceVoice(*v, frames, stereo);
    }
    // Release does not touch _active, so it can be called while the list is being filtered.
    std::erase_if(_active, [this](std::uint32_t index) {
        if (_voices[index] && !_voices[index]->dead) return false;
        Release(index);
        return true;
    });
}

void AudioMixer::Step() {
    if (!_output) return;
    const int rate = OutputRate();
    double now = Time::RealtimeSinceStartupAsDouble();
    // Measured from the start, so rounding does not build up: at 144 frames a second and 48000 Hz
    // the targets are 333, 667 and 1000, giving steps of 333, 334 and 333.
    std::int64_t target = std::llround((now - _clockStart) * rate);
    std::int64_t due = target - _framesDone;
    if (due <= 0) return;
    _framesDone = target;
    if (!_output->WantsSamples()) {
        Advance(due);
        return;
    }
    // After a one-second stall at 48000 Hz, 36000 frames are passed over and the last 12000 are
    // mixed.
    std::int64_t mixed = std::min<std::int64_t>(due, rate / MAX_MIX_DIVISOR);
    Advance(due - mixed);
    // Mix adds to the buffer, so it has to start at zero.
    _mixBuffer.assign(static_cast<std::size_t>(2 * mixed), 0.0f);
    Mix(_mixBuffer.data(), mixed);
    // Several voices together can go beyond full scale.
    for (float& s : _mixBuffer)
        s = std::clamp(s, -1.0f, 1.0f);
    _output->Queue(_mixBuffer.data(), mixed);
}

}  // namespace Engine
