/*
 * Holds mixer handles for one main voice, started by Play, and for any number of one-shots. Volume
 * and loop are stored here for later sounds and also passed to the live main voice; one-shots
 * follow volume but do not loop. Handles of ended voices may linger, since the mixer ignores them,
 * until PlayOneShot prunes the list.
 */
#include "Audio/AudioSource.h"

#include <algorithm>

#include "Assets/AudioClip.h"

namespace Engine {

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AudioMixer::Get().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    auto& mixer = AudioMixer::Get();
    mixer.SetVolume(_voice, _volume);
    // Each shot keeps its own scale: volume 0.5 with scale 0.4 plays at 0.2.
    for (auto& shot : _shots)
        mixer.SetVolume(shot.voice, _volume * shot.scale);
}

void AudioSource::Prune() {
    auto& mixer = AudioMixer::Get();
    std::erase_if(_shots, [&](const Shot& s) { return !mixer.IsAlive(s.voice); });
}

void AudioSource::Play() {
    auto& mixer = AudioMixer::Get();
    mixer.Stop(_voice);
    _voice = {};
    _paused = false;
    // The pause covers the whole source, so ending it here must resume the one-shots as well, even
    // if no clip can start.
    for (auto& shot : _shots)
        mixer.SetPaused(shot.voice, false);
    if (!_clip || !IsActiveAndEnabled()) return;
    _voice = mixer.Play(_clip, {_volume, _loop, _bus});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // Keeps the list from growing with every shot played.
    Prune();
    auto voice = AudioMixer::Get().Play(clip, {_volume * volumeScale, false, _bus});
    if (voice.Valid()) _shots.push_back({voice, volumeScale});
}

void AudioSource::Pause() {
    _paused = true;
    auto& mixer = AudioMixer::Get();
    mixer.SetPaused(_voice, true);
    for (auto& shot : _shots)
        mixer.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    _paused = false;
    auto& mixer = AudioMixer::Get();
    mixer.SetPaused(_voice, false);
    for (auto& shot : _shots)
        mixer.SetPaused(shot.voice, false);
}

void AudioSource::Stop() {
    auto& mixer = AudioMixer::Get();
    mixer.Stop(_voice);
    _voice = {};
    for (auto& shot : _shots)
        mixer.Stop(shot.voice);
    _shots.clear();
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    if (_paused) return false;
    auto& mixer = AudioMixer::Get();
    if (mixer.IsAlive(_voice)) return true;
    return std::any_of(_shots.begin(), _shots.end(), [&](const Shot& s) { return mixer.IsAlive(s.voice); });
}

float AudioSource::GetTime() const {
    return static_cast<float>(AudioMixer::Get().Position(_voice));
}

}  // namespace Engine
