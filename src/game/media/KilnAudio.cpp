/*
 * Passes playback calls on to the engine source and keeps the paused and stopped flags beside it.
 * The source is fetched anew in each call, as it may have been destroyed since; commands then skip
 * it and queries answer false or null.
 */
#include "media/KilnAudio.h"

#include "Assets/AudioClip.h"
#include "Core/GameObject.h"

namespace Zelvin::Game::Sound {

bool KilnAudio::IsPlayable() const {
    auto* src = _audioSource.Get();
    return src && src->Clip() && src->Clip()->LoadState() == Engine::AudioDataLoadState::Loaded;
}

bool KilnAudio::IsPlaying() const {
    auto* src = _audioSource.Get();
    return src && (src->IsPlaying() || _isPaused);
}

bool KilnAudio::IsPlayEnd() const {
    // IsPlayable() comes first because it proves the source exists before it is dereferenced. A
    // sound that was stopped also counts as ended.
    return IsPlayable() && !_isPaused && !_audioSource->IsPlaying();
}

void KilnAudio::Play(bool) {
    auto* src = _audioSource.Get();
    if (!src) return;
    src->Play();
    _isPaused = false;
    _isStop = false;
}

Engine::GameObject* KilnAudio::attatchedObj() const {
    auto* src = _audioSource.Get();
    return src ? src->GetGameObject() : nullptr;
}

void KilnAudio::Stop(bool) {
    if (auto* src = _audioSource.Get()) src->Stop();
    _isStop = true;
    _isPaused = false;
}

void KilnAudio::Resume() {
    if (auto* src = _audioSource.Get()) src->UnPause();
    _isPaused = false;
    _isStop = false;
}

void KilnAudio::Pause() {
    if (auto* src = _audioSource.Get()) src->Pause();
    _isPaused = true;
}

void KilnAudio::SetVolume(float vol) {
    if (auto* src = _audioSource.Get()) src->SetVolume(vol);
}

}  // namespace Zelvin::Game::Sound
