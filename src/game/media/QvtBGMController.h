#pragma once

#include <memory>

#include "Audio/CueSource.h"
#include "Core/Object.h"
#include "media/IBGMSoundController.h"

namespace Zelvin::Game::Sound {

class QvtAudio;

// A middleware BGM slot: one looping source on the object "_bgm" whose cue changes.
class QvtBGMController final : public IBGMSoundController {
public:
    using IBGMSoundController::Play;
    [[nodiscard]] std::string cueSheet() const override;
    [[nodiscard]] std::string cueName() const override;

    void DetatchDeletedObject() override;
    // Not offered by a slot: throws std::logic_error.
    void Attach(const std::string& cuesheet, const std::string& cue) override;
    void Detatch(const std::string& cuesheet, const std::string& cue) override;
    void Detach(const std::string& cuesheet) override;
    [[nodiscard]] int GetAttachedItemCount() override { return _bgmSrc ? 1 : 0; }
    // None when the pair already plays in the slot (a paused one is resumed).
    std::shared_ptr<IAudioCtrl> Play(const std::string& cuesheet, const std::string& cue) override;
    void Dispose() override;

    [[nodiscard]] bool IsPlayable() const override;
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] bool IsPaused() const override;
    [[nodiscard]] bool IsStop() const override;
    [[nodiscard]] bool IsPlayEnd() const override;
    void Play(bool forceRestart) override;
    [[nodiscard]] Engine::GameObject* attatchedObj() const override { return _bgmRoot.Get(); }
    void Stop(bool ignoreReleaseTime) override;
    void Resume() override;
    void Pause() override;
    // The whole BGM category's volume.
    void SetVolume(float vol) override;
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override;
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override;
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override { return nullptr; }

private:
    Engine::ObjectRef<Engine::GameObject> _bgmRoot;
    Engine::ObjectRef<Platform::Audio::CueSource> _bgmSrc;
    std::shared_ptr<QvtAudio> _innerCtrl;
};

}  // namespace Zelvin::Game::Sound
