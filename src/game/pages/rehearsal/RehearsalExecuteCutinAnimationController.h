#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "model/Raid.h"
#include "scene/AnimationController.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Zelvin::Game::Sound {
class IAudioCtrl;
}

namespace Page::Rehearsal {

// The lead's cut-in on a win: the card's large picture and the stage's line for the character,
// spoken. It ends once both the clip and the voice have ended.
class RehearsalExecuteCutinAnimationController
    : public Engine::Copyable<RehearsalExecuteCutinAnimationController, AnimationController> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* START_SERIF_EVENT = "OnStartSerif";

    Engine::ObjectRef<Engine::Image> _cardImage;
    Engine::ObjectRef<Engine::Text> _serifText;
    std::string _voiceCueName;
    std::string _voiceCueSheetName;
    bool _isVoicePreloadSuccess = false;
    bool _isVoicePlayEnded = false;
    bool _isAnimationEnded = false;

    void SetData(Logic::Raid raid, int charaId, int mainCardId, Callback callback);
    void OnStartSerif();
    // The voice's control as the sound layer hands it over; none when nothing started.
    void OnVoiceStarted(std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> ctrl);
    void AnimationEnd() override;

    static constexpr auto REFS = Engine::Refs(&RehearsalExecuteCutinAnimationController::_cardImage,
                                              &RehearsalExecuteCutinAnimationController::_serifText);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void VoiceEnded();
    std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> _voice;
    bool _waitingVoice = false;
    int _handler = 0;
};

}  // namespace Page::Rehearsal
