/*
 * Plays effects through middleware sources held in one list, which is built on the parent given to
 * the constructor. Calls name a source by its sheet and cue, and Dispose hands over to
 * DetatchAllAudios, so ending the controller and clearing it are the same step.
 */
#pragma once

#include <vector>

#include "Audio/CueSource.h"
#include "Core/Object.h"
#include "media/ISoundController.h"
#include "media/SoundSourceList.h"

namespace Zelvin::Game::Sound {

// Middleware SE sources under one parent, one object per (sheet, cue) pair, reused.
class QvtSEController final : public ISoundController {
public:
    explicit QvtSEController(Engine::GameObject* parent) : _sources(parent) {}

    void DetatchDeletedObject() override;
    void Attach(const std::string& cuesheet, const std::string& cue) override;
    void Detatch(const std::string& cuesheet, const std::string& cue) override;
    void Detach(const std::string& cuesheet) override;
    // Read straight from the list; SoundManager::ReleaseCueSheets drops an attached controller
    // whose count is 0.
    [[nodiscard]] int GetAttachedItemCount() override { return _sources.Count(); }
    std::shared_ptr<IAudioCtrl> Play(const std::string& cuesheet, const std::string& cue) override;
    void Dispose() override { DetatchAllAudios(); }
    void DetatchAllAudios();

private:
    Platform::Audio::CueSource* Find(const std::string& cuesheet, const std::string& cue) const;
    Platform::Audio::CueSource* Create(const std::string& cuesheet, const std::string& cue);

    SoundSourceList<Platform::Audio::CueSource> _sources;
};

}  // namespace Zelvin::Game::Sound
