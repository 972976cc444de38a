/*
 * Wraps the ordinary gacha pages for the tutorial: each registered template builds a host object
 * carrying a controller and an asset that names the page to hold. The controller's Create makes
 * that page under the host, keeps references to it and hands it a callback that marks loading
 * finished. The top and result controllers also listen for the page's popup opening, then focus it
 * and start a talk through TutorialManager. Callbacks given to pages and buttons capture an
 * ObjectRef and test it, since they can run after the controller is gone.
 */
#include "pages/gacha/TutorialGachaPages.h"

#include <string>

#include "Assets/TemplateAsset.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "pages/gacha/GachaAnimationScene.h"
#include "pages/gacha/GachaAnimationTemplate.h"
#include "pages/gacha/GachaExecuteButton.h"
#include "pages/gacha/GachaResultScene.h"
#include "pages/gacha/GachaResultTemplate.h"
#include "pages/gacha/GachaTopScene.h"
#include "pages/gacha/GachaTopTemplate.h"
#include "scene/SceneLoader.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/TemplateParts.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Gacha {

namespace {

using Components::Tutorial::TutorialManager;

constexpr const char* POPUP_LAYER = "Skill";
constexpr std::string_view TUTORIAL_GACHA_TEMPLATE = "page/tutorial/gacha/MainContent";
constexpr std::string_view TUTORIAL_GACHA_ANIMATION_TEMPLATE = "page/tutorial/gacha_animation/MainContent";
constexpr std::string_view TUTORIAL_GACHA_RESULT_TEMPLATE = "page/tutorial/gacha_result/MainContent";

// The held page made from `prefab` under `host` at its origin; null when it holds no `Page`.
template <class Page>
Page* HostPage(const std::shared_ptr<const Engine::TemplateAsset>& prefab, Engine::GameObject& host) {
    // A missing prefab and a root of another type both end as null, so callers have one failure to
    // handle.
    if (!prefab) return nullptr;
    auto* root = Zelvin::Game::Scene::PrefabSceneLoader::CreatePrefabScene(*prefab, host.GetTransform());
    auto* page = dynamic_cast<Page*>(root);
    if (page) page->GetGameObject()->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    return page;
}

// A popup the talk points into: drawn through the main camera under the overlay's talk, its
// object (when `withPopup`) and then its buttons the talk's focus list. The popup canvas is drawn
// over every camera's picture, so the popup moves onto the page `host`, whose canvas the main
// camera draws; it closes before the page goes.
void FocusPopup(Popup* popup, bool withPopup, Engine::GameObject& host) {
    auto* manager = TutorialManager::Instance();
    // With no popup or no manager nothing is touched, and the popup keeps its own parent and
    // layer.
    if (!popup || !manager) return;
    popup->GetTransform()->SetParent(host.GetTransform(), false);
    if (withPopup) manager->AddFocusObject(popup->GetGameObject());
    for (const auto& button : popup->buttonList)
        if (auto* b = button.Get()) manager->AddFocusObject(b->GetGameObject());
    popup->SetOrderInLayer(std::string(POPUP_LAYER));
}

// Only names the page to hold; the page itself is made later, in the controller's Create. `Root`
// must be a component with a `_pagePrefab` member.
template <class Root>
void BuildHost(Engine::GameObject& root, std::string_view hosted) {
    TemplateParts::UiRoot(root);
    root.AddComponent<Root>()->_pagePrefab =
        std::make_shared<Engine::TemplateAsset>("MainContent", std::string(hosted));
}

}  // namespace

void TutorialGachaController::Create() {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    auto* top = HostPage<GachaTopScene>(_pagePrefab, *GetGameObject());
    // No page means no Initialize and so no callback, which is why loading is ended here by hand.
    if (!top) {
        setIsLoadingFinish(true);
        return;
    }
    // Set before Initialize because its callback reads `_pageCtrl`; left empty, the callback would
    // return before starting the talk or ending the load.
    _pageCtrl = top;
    _pageObject = top->GetGameObject();
    Engine::ObjectRef<TutorialGachaController> self(this);
    top->Initialize(nullptr, [self] {
        auto* page = self.Get();
        auto* shown = page ? page->_pageCtrl.Get() : nullptr;
        if (!shown) return;
        page->_openEnd = shown->gachaPopupOpenEnd.AddListener([self] {
            if (auto* live = self.Get()) live->GachaPopupOpenEnd();
        });
        // Focus and talk are set up before loading is reported finished.
        page->StartGacha();
        page->setIsLoadingFinish(true);
    });
}

// Runs once the page is initialized, as it needs the page's cached buttons. With three cached
// buttons of which one is inactive, two get a listener and enter the focus list.
void TutorialGachaController::StartGacha() {
    auto* top = _pageCtrl.Get();
    auto* manager = TutorialManager::Instance();
    if (!top || !manager) return;
    Engine::ObjectRef<TutorialGachaController> self(this);
    for (const auto& cached : top->GachaExecuteButtonCaches()) {
        auto* button = cached.Get();
        if (!button || !button->GetGameObject()->ActiveInHierarchy()) continue;
        button->OnClickButtonEvent.AddListener([self](GachaMasterManager::DTOGachaDetail option) {
            if (auto* page = self.Get()) page->OnClickGachaExecuteButton(option);
        });
        manager->AddFocusObject(button->GetGameObject());
    }
    // Comes after the loop so that the focus list is complete when the talk is created.
    manager->CreateSequence(BUTTONS_TALK, 0.0f);
}

// Ends the talk at the draw buttons and clears their focus, so the confirmation popup's buttons
// start a new list instead of joining the old one. The option is ignored because any draw button
// ends this step alike.
void TutorialGachaController::OnClickGachaExecuteButton(const GachaMasterManager::DTOGachaDetail&) {
    if (auto* manager = TutorialManager::Instance()) {
        manager->Hide();
        manager->ResetFocus();
    }
}

void TutorialGachaController::GachaPopupOpenEnd() {
    auto* top = _pageCtrl.Get();
    // False leaves the popup object itself out of the focus list; only its buttons are added.
    FocusPopup(top ? top->gachaPopup.Get() : nullptr, false, *GetGameObject());
    if (auto* manager = TutorialManager::Instance()) manager->CreateSequence(CONFIRM_TALK, 0.0f);
}

void TutorialGachaController::OnDestroy() {
    // A token of 0 means the listener was never added, as when the page is destroyed before
    // Initialize calls back. The held page may also be gone already, hence both tests.
    if (auto* top = _pageCtrl.Get(); top && _openEnd) top->gachaPopupOpenEnd.RemoveListener(_openEnd);
    TutorialControllerBase<>::OnDestroy();
}

// Starts no talk and adds no listener, so unlike the other two controllers this one has nothing to
// remove in OnDestroy.
void TutorialGachaAnimationController::Create(std::shared_ptr<SceneChangeParam::GachaParam> param) {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    auto* direction = HostPage<GachaAnimationScene>(_pagePrefab, *GetGameObject());
    if (!direction) {
        setIsLoadingFinish(true);
        return;
    }
    _pageCtrl = direction;
    _pageObject = direction->GetGameObject();
    // The direction takes the back key itself (a skip to the result) as it starts.
    direction->Initialize(std::move(param),
                          [self = Engine::ObjectRef<TutorialGachaAnimationController>(this)] {
                              if (auto* page = self.Get()) page->setIsLoadingFinish(true);
                          });
}

void TutorialGachaResultController::Create(std::shared_ptr<SceneChangeParam::GachaParam> param) {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    auto* result = HostPage<GachaResultScene>(_pagePrefab, *GetGameObject());
    if (!result) {
        setIsLoadingFinish(true);
        return;
    }
    _pageCtrl = result;
    _pageObject = result->GetGameObject();
    Engine::ObjectRef<TutorialGachaResultController> self(this);
    // Added before Initialize, unlike on the top page, so a popup that opens while the result is
    // still initializing is not missed.
    _openEnd = result->gachaPopupOpenEnd.AddListener([self] {
        if (auto* page = self.Get()) page->GachaPopupOpenEnd();
    });
    result->Initialize(std::move(param), [self] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    });
}

void TutorialGachaResultController::GachaPopupOpenEnd() {
    auto* result = _pageCtrl.Get();
    // True puts the popup object in the list ahead of its buttons: a popup with two live buttons
    // adds three focus objects.
    FocusPopup(result ? result->gachaResultPopup.Get() : nullptr, true, *GetGameObject());
    if (auto* manager = TutorialManager::Instance()) manager->CreateSequence(RESULT_TALK, 0.0f);
}

void TutorialGachaResultController::OnDestroy() {
    // Removed while the page reference can still be read, before the base class does its own
    // teardown.
    if (auto* result = _pageCtrl.Get(); result && _openEnd)
        result->gachaPopupOpenEnd.RemoveListener(_openEnd);
    TutorialControllerBase<SceneChangeParam::GachaParam>::OnDestroy();
}

// Each lambda runs when its template is built, not at registration, and ties one controller to the
// name of the ordinary page it holds. For example, building the tutorial top template gives the
// root a TutorialGachaController whose `_pagePrefab` names GACHA_TOP_TEMPLATE.
void RegisterTutorialGachaTemplates() {
    Engine::Templates::Register(std::string(TUTORIAL_GACHA_TEMPLATE), [](Engine::GameObject& root) {
        BuildHost<TutorialGachaController>(root, GACHA_TOP_TEMPLATE);
    });
    Engine::Templates::Register(std::string(TUTORIAL_GACHA_ANIMATION_TEMPLATE), [](Engine::GameObject& root) {
        BuildHost<TutorialGachaAnimationController>(root, GACHA_ANIMATION_TEMPLATE);
    });
    Engine::Templates::Register(std::string(TUTORIAL_GACHA_RESULT_TEMPLATE), [](Engine::GameObject& root) {
        BuildHost<TutorialGachaResultController>(root, GACHA_RESULT_TEMPLATE);
    });
}

}  // namespace Page::Gacha
