#pragma once

#include <memory>
#include <optional>

#include "media/IBGMSoundController.h"

namespace Zelvin::Game::Sound {

// What both back ends' BGM slots share: as a control, the slot answers for the sound in it
// (`_innerCtrl`); without one, commands do nothing and queries answer false or none.
template <class Inner>
class BGMSlot : public IBGMSoundController {
public:
    using IBGMSoundController::Play;

    [[nodiscard]] bool IsPlayable() const override { return _innerCtrl && _innerCtrl->IsPlayable(); }
    [[nodiscard]] bool IsPlaying() const override { return _innerCtrl && _innerCtrl->IsPlaying(); }
    [[nodiscard]] bool IsPaused() const override { return _innerCtrl && _innerCtrl->IsPaused(); }
    [[nodiscard]] bool IsStop() const override { return _innerCtrl && _innerCtrl->IsStop(); }
    [[nodiscard]] bool IsPlayEnd() const override { return _innerCtrl && _innerCtrl->IsPlayEnd(); }
    void Stop(bool ignoreReleaseTime) override {
        if (_innerCtrl) _innerCtrl->Stop(ignoreReleaseTime);
    }
    void Resume() override {
        if (_innerCtrl) _innerCtrl->Resume();
    }
    void Pause() override {
        if (_innerCtrl) _innerCtrl->Pause();
    }
    [[nodiscard]] Platform::Audio::CueSource* GetAtomSrc() const override {
        return _innerCtrl ? _innerCtrl->GetAtomSrc() : nullptr;
    }
    [[nodiscard]] std::optional<Platform::Audio::CuePlayback> GetAtomPb() const override {
        return _innerCtrl ? _innerCtrl->GetAtomPb() : std::nullopt;
    }
    [[nodiscard]] Engine::AudioSource* GetKilnAudioSrc() const override {
        return _innerCtrl ? _innerCtrl->GetKilnAudioSrc() : nullptr;
    }

protected:
    std::shared_ptr<Inner> _innerCtrl;
};

}  // namespace Zelvin::Game::Sound
