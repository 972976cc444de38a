#pragma once

#include <vector>

#include "Audio/AudioSource.h"
#include "Core/Object.h"
#include "media/IKilnAudioContainer.h"
#include "media/ISoundController.h"
#include "media/SoundSourceList.h"

namespace Zelvin::Game::Sound {

// Engine audio SE sources under one parent, one object per clip path, named after it.
class KilnAudioClipController final : public ISoundController, public IKilnAudioContainer {
public:
    explicit KilnAudioClipController(Engine::GameObject* parent) : _sources(parent) {}

    void DetatchDeletedObject() override;
    void Attach(const std::string& cuesheet, const std::string& cue) override;
    void Detatch(const std::string& cuesheet, const std::string& cue) override;
    void Detach(const std::string& cuesheet) override;
    [[nodiscard]] int GetAttachedItemCount() override { return _sources.Count(); }
    // None when the clip does not exist.
    std::shared_ptr<IAudioCtrl> Play(const std::string& cuesheet, const std::string& cue) override;
    void Dispose() override { DetatchAllAudios(); }
    void DetatchAllAudios();
    [[nodiscard]] std::vector<Engine::AudioSource*> audioSources() override;

    // Data path + "/" + sheet + "/" + cue (no leading "/" without a data path).
    [[nodiscard]] static std::string ClipPath(const std::string& cuesheet, const std::string& cue);

private:
    Engine::AudioSource* Find(const std::string& path) const;
    template <class Pred>
    void DestroyIf(Pred pred);

    SoundSourceList<Engine::AudioSource> _sources;
};

}  // namespace Zelvin::Game::Sound
