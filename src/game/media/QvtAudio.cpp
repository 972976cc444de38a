/*
 * Drives one cue source and the last playback it started. Play creates the playback that Stop,
 * Pause and Resume then act on, while the state queries start from the source's status and are
 * false once the source is gone or in error.
 */
#include "media/QvtAudio.h"

#include "Core/GameObject.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::PlaybackStatus;
using Platform::Audio::SourceStatus;

bool QvtAudio::IsPlayable() const {
    auto* src = _src.Get();
    return src && src->status() != SourceStatus::Error;
}

bool QvtAudio::IsPaused() const {
    if (!IsPlayable()) return false;
    // A source still preparing counts as paused, so IsPlaying is false for it too.
    return (_pb && _pb->IsPaused()) || _src->status() == SourceStatus::Prep;
}

bool QvtAudio::IsPlaying() const {
    return IsPlayable() && !IsPaused() && _pb && _pb->status() == PlaybackStatus::Playing;
}

bool QvtAudio::IsStop() const {
    return IsPlayable() && _src->status() == SourceStatus::Stop;
}

bool QvtAudio::IsPlayEnd() const {
    return IsPlayable() && _src->status() == SourceStatus::PlayEnd;
}

void QvtAudio::Play(bool forceRestart) {
    auto* src = _src.Get();
    if (!src) return;
    if (!forceRestart && _pb && _pb->IsPaused()) {
        _pb->Resume();
        return;
    }
    // Anything but a paused playback leads to a new one, also when the last is still running.
    _pb = src->Play();
}

Engine::GameObject* QvtAudio::attatchedObj() const {
    auto* src = _src.Get();
    return src ? src->GetGameObject() : nullptr;
}

void QvtAudio::Stop(bool ignoreReleaseTime) {
    if (_pb) _pb->Stop(ignoreReleaseTime);
}

void QvtAudio::Resume() {
    if (_pb) _pb->Resume();
}

void QvtAudio::Pause() {
    if (_pb) _pb->Pause();
}

void QvtAudio::SetVolume(float vol) {
    if (auto* src = _src.Get()) src->SetVolume(vol);
}

}  // namespace Zelvin::Game::Sound
