#pragma once

#include "Core/Object.h"
#include "Core/Refs.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace API {
class IntroductionResponse;
}
namespace Components {
class GallanProfileController;
}
namespace Engine {
class GameObject;
class Image;
}  // namespace Engine
class AnimationController;

namespace Page::Gacha {

// The page "tutorial/gallan_select": the player picks a favourite character on the profile
// pager, is shown the card it brings, and after a tap hears one more talk before going home.
class TutorialGallanSelectController
    : public Engine::WithRefs<TutorialGallanSelectController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int OPEN_STEP = 9;
    static constexpr int CHOICE_STEP = 10;
    static constexpr int CLOSING_TALK = 704;
    static constexpr const char* NEXT_PAGE = "tutorial/mypage";

    // The profile pager's template.
    Engine::ObjectRef<Engine::GameObject> _pagePrefab;
    Engine::ObjectRef<AnimationController> _rewardAnimation;
    Engine::ObjectRef<Engine::Image> _member;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<Components::GallanProfileController> _pageCtrl;
    bool _next = false;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;
    void SelectCallback(int charaId);
    void Next();
    void TutorialStatusChanged();

    static constexpr auto REFS = Engine::Refs(&TutorialGallanSelectController::_pagePrefab,
                                              &TutorialGallanSelectController::_rewardAnimation,
                                              &TutorialGallanSelectController::_member,
                                              Engine::RunTime(&TutorialGallanSelectController::_pageObject),
                                              Engine::RunTime(&TutorialGallanSelectController::_pageCtrl));

protected:
    void Update() override;
    void OnTutorialStatusChanged() override { TutorialStatusChanged(); }

private:
    void ShowPager();
    void ShowReward(const API::IntroductionResponse& response);
};

}  // namespace Page::Gacha
