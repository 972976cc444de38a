#pragma once

#include <memory>
#include <string>

namespace Zelvin::Game::Sound {

class IAudioCtrl;

// A set of sources under one parent object, one per (cue sheet, cue) pair.
class ISoundController {
public:
    virtual ~ISoundController() = default;
    // Forgets sources whose objects were destroyed.
    virtual void DetatchDeletedObject() = 0;
    // A source for the pair, not playing.
    virtual void Attach(const std::string& cuesheet, const std::string& cue) = 0;
    virtual void Detatch(const std::string& cuesheet, const std::string& cue) = 0;
    virtual void Detach(const std::string& cuesheet) = 0;
    [[nodiscard]] virtual int GetAttachedItemCount() = 0;
    virtual std::shared_ptr<IAudioCtrl> Play(const std::string& cuesheet, const std::string& cue) = 0;
    // Destroys all its sources; the controller stays usable.
    virtual void Dispose() = 0;
};

}  // namespace Zelvin::Game::Sound
