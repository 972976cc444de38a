#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/params/GameParam.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}
class InGameResultController;

namespace Page::Practice {

// The page "tutorial/game_result": the result of the guided play, held inside. The steps run on
// what the server's answer to the result step gives; Retry stays hidden and End goes on along
// the first-run road.
class TutorialInGameResultController
    : public Engine::WithRefs<TutorialInGameResultController,
                              ::Tutorial::TutorialControllerBase<SceneChangeParam::GameParam>> {
public:
    static constexpr int QUEST_RESULT = 4;

    Engine::ObjectRef<Engine::GameObject> _pagePrefab;
    Engine::ObjectRef<InGameResultController> _ingameCtrl;
    bool _isPauseIngame = false;

    using ::Tutorial::TutorialControllerBase<SceneChangeParam::GameParam>::Create;
    void Create(std::shared_ptr<SceneChangeParam::GameParam> param) override;

    static constexpr auto REFS = Engine::Refs(&TutorialInGameResultController::_pagePrefab,
                                              Engine::RunTime(&TutorialInGameResultController::_ingameCtrl));

protected:
    void OnDestroy() override;
};

}  // namespace Page::Practice
