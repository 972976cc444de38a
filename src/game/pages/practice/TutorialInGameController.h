#pragma once

#include <utility>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "UI/Event.h"
#include "scene/params/GameParam.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}
class InGameController;

namespace Page::Practice {

// The page "tutorial/game": the practice play on the tutorial stage with the game the tutorial
// step returns, paused at fixed points while the overlay explains the screen.
class TutorialInGameController
    : public Engine::WithRefs<TutorialInGameController,
                              ::Tutorial::TutorialControllerBase<SceneChangeParam::GameParam>> {
public:
    static constexpr int QUEST_START = 3;
    static constexpr int STAGE = 1;
    static constexpr int DECK = 1;

    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<InGameController> _ingameCtrl;
    bool _isPauseIngame = false;

    using ::Tutorial::TutorialControllerBase<SceneChangeParam::GameParam>::Create;
    void Create(std::shared_ptr<SceneChangeParam::GameParam> param) override;
    void PauseIngame(bool pause);

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialInGameController::_pageObject),
                                              Engine::RunTime(&TutorialInGameController::_ingameCtrl));

protected:
    void OnTutorialStatusChanged() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void OnStatusChanged();
    void OnExpAnimationEnd();
    // Focuses the card button at `index` (`times` over) and starts `talk`.
    void FocusCard(std::size_t index, int times, int talk);

    bool _playReady = false;
    std::vector<std::pair<Engine::Event<>*, Engine::ListenerToken>> _listeners;
};

}  // namespace Page::Practice
