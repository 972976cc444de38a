/*
 * Declares the tutorial page that wraps a copy of the roster, with the step it checks, the talk it
 * starts and the page it leads to.
 */
#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

class GallanTeamController;

// The page "tutorial/gallan_list": the roster under the tutorial's talk 701; only the first
// character leads on, to "tutorial/gallan".
class TutorialGallanListController
    : public Engine::WithRefs<TutorialGallanListController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int STEP = 8;
    static constexpr int TALK = 701;
    static constexpr float TALK_DELAY = 0.1f;
    static constexpr const char* NEXT_PAGE = "tutorial/gallan";

    // Set by the template builder to an inactive roster page, which Create copies. When it is
    // null, no roster is shown.
    Engine::ObjectRef<Engine::GameObject> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<GallanTeamController> _gallanTeamController;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;
    void SetFocusObject();

    // Create fills the two references wrapped in RunTime, while _pagePrefab must be set
    // beforehand.
    static constexpr auto REFS =
        Engine::Refs(&TutorialGallanListController::_pagePrefab,
                     Engine::RunTime(&TutorialGallanListController::_pageObject),
                     Engine::RunTime(&TutorialGallanListController::_gallanTeamController));
};

}  // namespace Page::Gallan
