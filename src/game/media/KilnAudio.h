/*
 * Wraps an engine audio source as an IAudioCtrl, combining the source's own state with two flags
 * set by the calls made through this object. The cue middleware getters answer with nothing, so
 * callers reach the sound through GetKilnAudioSrc().
 */
#pragma once

#include "Audio/AudioSource.h"
#include "Core/Object.h"
#include "media/IAudioCtrl.h"

namespace Zelvin::Game::Sound {

// The control of one engine audio source. A paused sound counts as playing.
class KilnAudio final : public IAudioCtrl {
public:
    explicit KilnAudio(Engine::AudioSource* source) : _audioSource(source) {}

    [[nodiscard]] bool IsPlayable() const override;
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsPaused() const override { return IsPlayable() && _isPaused; }
    [[nodiscard]] bool IsStop() const override { return IsPlayable() && _isStop; }
    [[nodiscard]] bool IsPlayEnd() const override;
    // Always from the beginning.
    void Play(bool forceRestart) override;
    [[nodiscard]] Engine::GameObject* attatchedObj() const override;
    void Stop(bool ignoreReleaseTime) override;
    void Resume() override;
    void Pause() override;
    void SetVolume(float vol) override;
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override { return nullptr; }
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override {
        return std::nullopt;
    }
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override { return _audioSource.Get(); }

private:
    // Refers to the source without owning it.
    Engine::ObjectRef<Engine::AudioSource> _audioSource;
    // The flags belong to this control, not to the source: a second control on the same source
    // does not see a pause made here. Play and Resume clear both.
    bool _isPaused = false;
    bool _isStop = false;
};

}  // namespace Zelvin::Game::Sound
