/*
 * Asks the sound manager for the component's cue when it starts, then keeps the returned control
 * paused until someone plays or resumes it.
 */
#include "media/QvtAudioSourceBehaviour.h"

#include "Audio/AudioLibrary.h"
#include "media/SoundManager.h"

namespace Zelvin::Game::Sound {

std::optional<Platform::Audio::CuePlayback> QvtAudioSourceBehaviour::GetAtomPb() const {
    return _ctrl ? _ctrl->GetAtomPb() : std::nullopt;
}

void QvtAudioSourceBehaviour::Start() {
    // The fields are set after the component is added, so the request waits for Start.
    auto self = Engine::MakeRef(this);
    SoundManager::Instance()->PlaySound(cueSheet, cueName, GetGameObject(), false,
                                        [self](std::shared_ptr<IAudioCtrl> ctrl) {
                                            auto* me = self.Get();
                                            // The component may be destroyed before the control
                                            // arrives, and a request may give no control; in both
                                            // cases nothing is stored.
                                            if (!me || !ctrl) return;
                                            me->_ctrl = std::move(ctrl);
                                            me->_ctrl->Pause();
                                        });
}

}  // namespace Zelvin::Game::Sound
