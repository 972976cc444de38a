/*
 * Lets a scene object act as an audio control by forwarding to the one it receives after Start.
 * Until that control arrives, and for good if none does, queries answer false or empty and
 * commands are dropped rather than queued. The exception is attatchedObj, which returns the
 * component's own object without needing the control.
 */
#pragma once

#include <memory>
#include <string>

#include "app/ZelvinFixture.h"
#include "media/IAudioCtrl.h"

namespace Zelvin::Game::Sound {

// A sound placed on a screen: prepared silent and paused when its object is made, waiting for a
// Play or Resume.
class QvtAudioSourceBehaviour final : public Zelvin::Game::ZelvinFixture, public IAudioCtrl {
public:
    // Both names are read once, in Start; changing them later has no effect on the control already
    // requested.
    std::string cueSheet;
    std::string cueName;

    [[nodiscard]] bool IsPlayable() const override { return _ctrl && _ctrl->IsPlayable(); }
    [[nodiscard]] bool IsPlaying() const override { return _ctrl && _ctrl->IsPlaying(); }
    [[nodiscard]] bool IsPaused() const override { return _ctrl && _ctrl->IsPaused(); }
    [[nodiscard]] bool IsStop() const override { return _ctrl && _ctrl->IsStop(); }
    [[nodiscard]] bool IsPlayEnd() const override { return _ctrl && _ctrl->IsPlayEnd(); }
    void Play(bool forceRestart) override {
        if (_ctrl) _ctrl->Play(forceRestart);
    }
    [[nodiscard]] Engine::GameObject* attatchedObj() const override { return GetGameObject(); }
    void Stop(bool ignoreReleaseTime) override {
        if (_ctrl) _ctrl->Stop(ignoreReleaseTime);
    }
    void Resume() override {
        if (_ctrl) _ctrl->Resume();
    }
    void Pause() override {
        if (_ctrl) _ctrl->Pause();
    }
    void SetVolume(float vol) override {
        if (_ctrl) _ctrl->SetVolume(vol);
    }
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override {
        return _ctrl ? _ctrl->GetAtomSrc() : nullptr;
    }
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override;
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override {
        return _ctrl ? _ctrl->GetKilnAudioSrc() : nullptr;
    }

protected:
    void Start() override;

private:
    // Null until the sound manager's callback sets it, which is why each forwarder tests it;
    // ownership may be shared with other holders.
    std::shared_ptr<IAudioCtrl> _ctrl;
};

}  // namespace Zelvin::Game::Sound
