#pragma once

#include <memory>

#include "Audio/AudioSource.h"
#include "Core/Object.h"
#include "media/IBGMSoundController.h"
#include "media/IKilnAudioContainer.h"

namespace Zelvin::Game::Sound {

class KilnAudio;

// An engine audio BGM slot: one looping source on "_bgm"; every play starts from the beginning.
class KilnBGMController final : public IBGMSoundController, public IKilnAudioContainer {
public:
    using IBGMSoundController::Play;
    [[nodiscard]] std::string cueSheet() const override { return _sheetName; }
    [[nodiscard]] std::string cueName() const override { return _cueName; }

    void DetatchDeletedObject() override;
    void Attach(const std::string& cuesheet, const std::string& cue) override;
    void Detatch(const std::string& cuesheet, const std::string& cue) override;
    void Detach(const std::string& cuesheet) override;
    [[nodiscard]] int GetAttachedItemCount() override { return _bgmSrc ? 1 : 0; }
    // None when the clip does not exist; the slot then keeps its sound.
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
    void SetVolume(float vol) override;
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override { return nullptr; }
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override {
        return std::nullopt;
    }
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override { return _bgmSrc.Get(); }
    [[nodiscard]] std::vector<Engine::AudioSource*> audioSources() override;

private:
    Engine::ObjectRef<Engine::GameObject> _bgmRoot;
    Engine::ObjectRef<Engine::AudioSource> _bgmSrc;
    std::shared_ptr<KilnAudio> _innerCtrl;
    std::string _sheetName;
    std::string _cueName;
};

}  // namespace Zelvin::Game::Sound
