#pragma once

#include <vector>

#include "Audio/CueSource.h"
#include "Core/Object.h"
#include "media/ISoundController.h"

namespace Engine {
class GameObject;
}

namespace Zelvin::Game::Sound {

// Middleware SE sources under one parent, one object per (sheet, cue) pair, reused.
class QvtSEController final : public ISoundController {
public:
    explicit QvtSEController(Engine::GameObject* parent) : _parent(parent) {}

    void DetatchDeletedObject() override;
    void Attach(const std::string& cuesheet, const std::string& cue) override;
    void Detatch(const std::string& cuesheet, const std::string& cue) override;
    void Detach(const std::string& cuesheet) override;
    [[nodiscard]] int GetAttachedItemCount() override { return static_cast<int>(_attatchedSources.size()); }
    std::shared_ptr<IAudioCtrl> Play(const std::string& cuesheet, const std::string& cue) override;
    void Dispose() override { DetatchAllAudios(); }
    void DetatchAllAudios();

private:
    Platform::Audio::CueSource* Find(const std::string& cuesheet, const std::string& cue) const;
    Platform::Audio::CueSource* Create(const std::string& cuesheet, const std::string& cue);
    template <class Pred>
    void DestroyIf(Pred pred);

    std::vector<Engine::ObjectRef<Platform::Audio::CueSource>> _attatchedSources;
    Engine::ObjectRef<Engine::GameObject> _parent;
};

}  // namespace Zelvin::Game::Sound
