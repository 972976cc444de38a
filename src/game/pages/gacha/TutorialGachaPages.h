#pragma once

#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "UI/Event.h"
#include "pages/gacha/GachaMasterManager.h"
#include "scene/params/GachaParam.h"
#include "ui/tutorial/TutorialControllerBase.h"

namespace Engine {
class GameObject;
class TemplateAsset;
}  // namespace Engine
class Popup;

namespace Page::Gacha {

class GachaAnimationScene;
class GachaResultScene;
class GachaTopScene;

// The page "tutorial/gacha": the gacha top page (only the tutorial's gacha on offer) under talk 801
// at its draw buttons, then 802 at the confirmation.
class TutorialGachaController
    : public Engine::WithRefs<TutorialGachaController, ::Tutorial::TutorialControllerBase<>> {
public:
    static constexpr int BUTTONS_TALK = 801;
    static constexpr int CONFIRM_TALK = 802;

    std::shared_ptr<const Engine::TemplateAsset> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<GachaTopScene> _pageCtrl;

    using ::Tutorial::TutorialControllerBase<>::Create;
    void Create() override;
    void StartGacha();
    void OnClickGachaExecuteButton(const GachaMasterManager::DTOGachaDetail& option);
    void GachaPopupOpenEnd();

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialGachaController::_pageObject),
                                              Engine::RunTime(&TutorialGachaController::_pageCtrl));

protected:
    void OnDestroy() override;

private:
    Engine::ListenerToken _openEnd = 0;
};

// The page "tutorial/gacha_animation": the draw's direction as it is; its back key skips to the result.
class TutorialGachaAnimationController
    : public Engine::WithRefs<TutorialGachaAnimationController,
                              ::Tutorial::TutorialControllerBase<SceneChangeParam::GachaParam>> {
public:
    std::shared_ptr<const Engine::TemplateAsset> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<GachaAnimationScene> _pageCtrl;

    using ::Tutorial::TutorialControllerBase<SceneChangeParam::GachaParam>::Create;
    void Create(std::shared_ptr<SceneChangeParam::GachaParam> param) override;

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialGachaAnimationController::_pageObject),
                                              Engine::RunTime(&TutorialGachaAnimationController::_pageCtrl));
};

// The page "tutorial/gacha_result": the draw's result under talk 803 at its popup.
class TutorialGachaResultController
    : public Engine::WithRefs<TutorialGachaResultController,
                              ::Tutorial::TutorialControllerBase<SceneChangeParam::GachaParam>> {
public:
    static constexpr int RESULT_TALK = 803;

    std::shared_ptr<const Engine::TemplateAsset> _pagePrefab;
    Engine::ObjectRef<Engine::GameObject> _pageObject;
    Engine::ObjectRef<GachaResultScene> _pageCtrl;

    using ::Tutorial::TutorialControllerBase<SceneChangeParam::GachaParam>::Create;
    void Create(std::shared_ptr<SceneChangeParam::GachaParam> param) override;
    void GachaPopupOpenEnd();

    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&TutorialGachaResultController::_pageObject),
                                              Engine::RunTime(&TutorialGachaResultController::_pageCtrl));

protected:
    void OnDestroy() override;

private:
    Engine::ListenerToken _openEnd = 0;
};

// Templates of the three pages, each naming the gacha page it holds.
void RegisterTutorialGachaTemplates();

}  // namespace Page::Gacha
