/*
 * Wraps a cue source and its latest playback behind the general audio control interface, so
 * callers can handle it like any other control. The source is referenced, not owned, and methods
 * that act on it test it first.
 */
#pragma once

#include "Audio/AudioLibrary.h"
#include "Audio/CueSource.h"
#include "Core/Object.h"
#include "media/IAudioCtrl.h"

namespace Zelvin::Game::Sound {

// The control of one middleware source and the playback it last started.
class QvtAudio final : public IAudioCtrl {
public:
    explicit QvtAudio(Platform::Audio::CueSource* src) : _src(src) {}

    [[nodiscard]] bool IsPlayable() const override;
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsPaused() const override;
    [[nodiscard]] bool IsStop() const override;
    [[nodiscard]] bool IsPlayEnd() const override;
    void Play(bool forceRestart) override;
    [[nodiscard]] Engine::GameObject* attatchedObj() const override;
    void Stop(bool ignoreReleaseTime) override;
    void Resume() override;
    void Pause() override;
    void SetVolume(float vol) override;
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override { return _src.Get(); }
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override { return _pb; }
    // Null because this control has a cue source and no engine audio source.
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override { return nullptr; }

private:
    Engine::ObjectRef<Platform::Audio::CueSource> _src;
    // Empty until the first Play; Stop leaves it in place, so it still refers to the last
    // playback.
    std::optional<Platform::Audio::CuePlayback> _pb;
};

}  // namespace Zelvin::Game::Sound
