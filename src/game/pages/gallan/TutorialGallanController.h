#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

class GallanMemoryController;

// The page "tutorial/gallan": character 1's memory page under the tutorial's talk 702, which
// points at its first love story; reading it ends on the tutorial's home.
class TutorialGallanController
    : public Engine::WithRefs<TutorialGallanController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int TALK = 702;
    static constexpr float TALK_DELAY = 0.5f;
    static constexpr int CHARA_ID = 1;

    Engine::ObjectRef<Engine::GameObject> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<GallanMemoryController> _pageCtrl;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;
    void SetFocusObject();

    static constexpr auto REFS = Engine::Refs(&TutorialGallanController::_pagePrefab,
                                              Engine::RunTime(&TutorialGallanController::_pageObject),
                                              Engine::RunTime(&TutorialGallanController::_pageCtrl));
};

}  // namespace Page::Gallan
