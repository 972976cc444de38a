/*
 * Declares the controller that wraps the stage list for the tutorial: it holds the prefab to
 * instantiate, then the placed object and its scene component, which Create fills and
 * SetFocusObject reads.
 */
#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "scene/params/RehearsalParam.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}

namespace Page::Rehearsal {

class RehearsalListScene;

// The page "tutorial/rehearsal_list": the stage list under the tutorial's talk 501; its first cell
// leads to stage 1's tutorial detail, whatever stage it shows.
class TutorialRehearsalListController
    : public Engine::WithRefs<TutorialRehearsalListController,
                              ::Tutorial::TutorialControllerBase<SceneChangeParam::RehearsalParam>> {
public:
    using Param = SceneChangeParam::RehearsalParam;
    static constexpr int TALK = 501;
    // Scene name given to ChangePrefabScene when the focused cell is tapped.
    static constexpr const char* NEXT_PAGE = "tutorial/rehearsal_detail";

    Engine::ObjectRef<Engine::GameObject> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    // Null until Create has placed the page, and still null if that failed; SetFocusObject then
    // returns early.
    Engine::ObjectRef<RehearsalListScene> _pageCtrl;

    using ::Tutorial::TutorialControllerBase<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void SetFocusObject();

    // The prefab is listed plainly, while the two references that Create fills are wrapped in
    // RunTime.
    static constexpr auto REFS = Engine::Refs(&TutorialRehearsalListController::_pagePrefab,
                                              Engine::RunTime(&TutorialRehearsalListController::_pageObject),
                                              Engine::RunTime(&TutorialRehearsalListController::_pageCtrl));
};

}  // namespace Page::Rehearsal
