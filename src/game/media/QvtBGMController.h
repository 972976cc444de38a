#pragma once

#include <memory>

#include "Audio/CueSource.h"
#include "Core/Object.h"
#include "media/BGMSlot.h"
#include "media/QvtAudio.h"

namespace Zelvin::Game::Sound {

// A middleware BGM slot: one looping source on the object "_bgm" whose cue changes.
class QvtBGMController final : public BGMSlot<QvtAudio> {
public:
    using BGMSlot::Play;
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

    void Play(bool forceRestart) override;
    [[nodiscard]] Engine::GameObject* attatchedObj() const override { return _bgmRoot.Get(); }
    // The whole BGM category's volume.
    void SetVolume(float vol) override;

private:
    Engine::ObjectRef<Engine::GameObject> _bgmRoot;
    Engine::ObjectRef<Platform::Audio::CueSource> _bgmSrc;
};

}  // namespace Zelvin::Game::Sound
