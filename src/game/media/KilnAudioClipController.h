#pragma once

#include <vector>

#include "Audio/AudioSource.h"
#include "Core/Object.h"
#include "media/IKilnAudioContainer.h"
#include "media/ISoundController.h"

namespace Zelvin::Game::Sound {

// Engine audio SE sources under one parent, one object per clip path, named after it.
class KilnAudioClipController final : public ISoundController, public IKilnAudioContainer {
public:
    explicit KilnAudioClipController(Engine::GameObject* parent) : _parent(parent) {}

    void DetatchDeletedObject() override;
    void Attach(const std::string& cuesheet, const std::string& cue) override;
    void Detatch(const std::string& cuesheet, const std::string& cue) override;
    void Detach(const std::string& cuesheet) override;
    [[nodiscard]] int GetAttachedItemCount() override { return static_cast<int>(_attatchedSources.size()); }
    // None when the clip does not exist.
    std::shared_ptr<IAudioCtrl> Play(const std::string& cuesheet, const std::string& cue) override;
    void Dispose() override { DetatchAllAudios(); }
    void DetatchAllAudios();
    [[nodiscard]] std::vector<Engine::AudioSource*> audioSources() override;

    // Data path + "/" + sheet + "/" + cue (no leading "/" without a data path).
    [[nodiscard]] static std::string ClipPath(const std::string& cuesheet, const std::string& cue);

private:
    Engine::AudioSource* Find(const std::string& path) const;
    Engine::AudioSource* Create(const std::string& path);
    template <class Pred>
    void DestroyIf(Pred pred);

    std::vector<Engine::ObjectRef<Engine::AudioSource>> _attatchedSources;
    Engine::ObjectRef<Engine::GameObject> _parent;
};

}  // namespace Zelvin::Game::Sound
