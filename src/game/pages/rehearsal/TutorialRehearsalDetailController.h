#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/params/RehearsalParam.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}

namespace Page::Rehearsal {

class RehearsalDetailScene;

// The page "tutorial/rehearsal_detail": the detail under the rehearsal explanation and talk 502;
// the start, which reports the tutorial step instead of a play, also turns the overlay off.
class TutorialRehearsalDetailController
    : public Engine::WithRefs<TutorialRehearsalDetailController,
                              ::Tutorial::TutorialControllerBase<SceneChangeParam::RehearsalParam>> {
public:
    using Param = SceneChangeParam::RehearsalParam;
    static constexpr int TALK = 502;

    Engine::ObjectRef<Engine::GameObject> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<RehearsalDetailScene> _pageCtrl;

    using ::Tutorial::TutorialControllerBase<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void SetFocusObject();

    static constexpr auto REFS =
        Engine::Refs(&TutorialRehearsalDetailController::_pagePrefab,
                     Engine::RunTime(&TutorialRehearsalDetailController::_pageObject),
                     Engine::RunTime(&TutorialRehearsalDetailController::_pageCtrl));
};

}  // namespace Page::Rehearsal
