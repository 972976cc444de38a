#pragma once

#include <string>

#include "media/IAudioCtrl.h"
#include "media/ISoundController.h"

namespace Zelvin::Game::Sound {

// A BGM slot: one source whose cue changes; as a control it acts on the sound in the slot.
class IBGMSoundController : public ISoundController, public IAudioCtrl {
public:
    using IAudioCtrl::Play;
    using ISoundController::Play;
    [[nodiscard]] virtual std::string cueSheet() const = 0;
    [[nodiscard]] virtual std::string cueName() const = 0;
};

}  // namespace Zelvin::Game::Sound
