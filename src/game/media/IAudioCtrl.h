#pragma once

#include <optional>

#include "Audio/AudioLibrary.h"

namespace Engine {
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Platform::Audio {
class CueSource;
}

namespace Zelvin::Game::Sound {

// The control of one sound. A sound that cannot play (unknown cue, sheet not loaded) turns
// IsPlayable() false by the next frame, so a caller waiting for IsPlayEnd() also watches it.
class IAudioCtrl {
public:
    virtual ~IAudioCtrl() = default;
    [[nodiscard]] virtual bool IsPlayable() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    [[nodiscard]] virtual bool IsStop() const = 0;
    [[nodiscard]] virtual bool IsPlayEnd() const = 0;
    virtual void Play(bool forceRestart) = 0;
    [[nodiscard]] virtual Engine::GameObject* attatchedObj() const = 0;
    virtual void Stop(bool ignoreReleaseTime) = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    virtual void SetVolume(float vol) = 0;
    [[nodiscard]] virtual Platform::Audio::CueSource* GetAtomSrc() const = 0;
    [[nodiscard]] virtual std::optional<Platform::Audio::CuePlayback> GetAtomPb() const = 0;
    [[nodiscard]] virtual Engine::AudioSource* GetKilnAudioSrc() const = 0;
};

}  // namespace Zelvin::Game::Sound
