#pragma once

#include <memory>

#include "Audio/AudioSource.h"
#include "Core/Object.h"
#include "media/BGMSlot.h"
#include "media/IKilnAudioContainer.h"
#include "media/KilnAudio.h"

namespace Zelvin::Game::Sound {

// An engine audio BGM slot: one looping source on "_bgm"; every play starts from the beginning.
class KilnBGMController final : public BGMSlot<KilnAudio>, public IKilnAudioContainer {
public:
    using BGMSlot::Play;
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

    void Play(bool forceRestart) override;
    [[nodiscard]] Engine::GameObject* attatchedObj() const override { return _bgmRoot.Get(); }
    void SetVolume(float vol) override;
    [[nodiscard]] std::vector<Engine::AudioSource*> audioSources() override;

private:
    Engine::ObjectRef<Engine::GameObject> _bgmRoot;
    Engine::ObjectRef<Engine::AudioSource> _bgmSrc;
    std::string _sheetName;
    std::string _cueName;
};

}  // namespace Zelvin::Game::Sound
