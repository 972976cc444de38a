#pragma once

#include <memory>
#include <vector>

#include "Audio/AudioMixer.h"
#include "Core/Behaviour.h"

namespace Engine {

class AudioClip;

// Plays clips on its object through the mixer. `Play` restarts the clip; one-shots overlap it and
// one another. Disabling or destroying the source stops all of its sounds.
class AudioSource final : public Behaviour {
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    // The mixer bus (category) of sounds started from now on.
    [[nodiscard]] int OutputBus() const { return _bus; }
    void SetOutputBus(int bus) { _bus = bus; }

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // A sound of this source is playing and not paused.
    [[nodiscard]] bool IsPlaying() const;
    // Seconds into the clip started by Play.
    [[nodiscard]] float GetTime() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Shot {
        AudioVoice voice;
        float scale = 1.0f;
    };
    void Prune();

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    int _bus = AudioMixer::DEFAULT_BUS;
    bool _paused = false;
    AudioVoice _voice;
    std::vector<Shot> _shots;
};

}  // namespace Engine
