/*
 * Runs the tutorial versions of the stage list and the stage detail by instantiating the ordinary
 * page under the controller and putting the tutorial's focus on it. Both Create methods take the
 * same path: loading is marked unfinished, the tutorial page begins, the wrapped page is placed,
 * and its Initialize gets a callback that sets the focus and then reports loading as finished.
 * From the list, a tap on the focused cell changes the scene to the detail; there, a tap on start
 * disables the tutorial manager.
 */
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "pages/rehearsal/TutorialRehearsalDetailController.h"
#include "pages/rehearsal/TutorialRehearsalListController.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Rehearsal {

namespace {

using Components::Tutorial::TutorialManager;

// The wrapped page's object at the controller's origin; its own Create is not called.
template <class Ctrl>
Ctrl* PlacePage(Engine::GameObject* prefab, Engine::GameObject& host,
                Engine::ObjectRef<Engine::GameObject>& object) {
    // A null prefab gives nullptr and leaves `object` as it was. A page without a Ctrl also gives
    // nullptr, but by then it is active and held in `object`.
    auto* page = prefab ? Engine::Instantiate(prefab, host.GetTransform()) : nullptr;
    if (!page) return nullptr;
    page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    page->SetActive(true);
    object = page;
    return page->GetComponent<Ctrl>();
}

}  // namespace

void TutorialRehearsalListController::Create(std::shared_ptr<Param>) {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    _pageCtrl = PlacePage<RehearsalListScene>(_pagePrefab.Get(), *GetGameObject(), _pageObject);
    auto* list = _pageCtrl.Get();
    if (!list) return;
    // The callback holds an ObjectRef and checks it, so a completion that outlives the controller
    // does nothing.
    list->Initialize(nullptr, [self = Engine::ObjectRef<TutorialRehearsalListController>(this)] {
        auto* page = self.Get();
        if (!page) return;
        page->SetFocusObject();
        page->setIsLoadingFinish(true);
    });
}

void TutorialRehearsalListController::SetFocusObject() {
    auto* list = _pageCtrl.Get();
    auto* scroller = list ? list->RehearsalListScroller() : nullptr;
    if (!scroller) return;
    // The lowest cellIndex wins, whatever the order of the views: indexes 2, 0, 1 give the view
    // with 0.
    Platform::Scroller::CellView* first = nullptr;
    for (auto* view : scroller->ActiveCellViews())
        if (view && (!first || view->cellIndex < first->cellIndex)) first = view;
    if (!first) return;
    // The cell's button is on its own object (the template builds it so).
    if (auto* button = first->GetGameObject()->GetComponent<ButtonBase>()) {
        // The listeners already on the button go first, so that a tap runs just the tutorial's
        // jump.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            auto param = std::make_shared<Param>();
            param->stageId = 1;
            if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene(NEXT_PAGE, param);
        });
    }
    if (auto* manager = TutorialManager::Instance()) {
        manager->AddFocusObject(first->GetGameObject());
        manager->CreateSequence(TALK, 0.0f);
    }
}

void TutorialRehearsalDetailController::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    _pageCtrl = PlacePage<RehearsalDetailScene>(_pagePrefab.Get(), *GetGameObject(), _pageObject);
    auto* detail = _pageCtrl.Get();
    if (!detail) return;
    detail->Initialize(std::move(param), [self = Engine::ObjectRef<TutorialRehearsalDetailController>(this)] {
        auto* page = self.Get();
        if (!page) return;
        page->SetFocusObject();
        page->setIsLoadingFinish(true);
    });
}

void TutorialRehearsalDetailController::SetFocusObject() {
    auto* manager = TutorialManager::Instance();
    if (manager) manager->ActiveRehearsal();
    auto* detail = _pageCtrl.Get();
    auto* start = detail ? detail->StartButton() : nullptr;
    if (!start) return;
    // Added beside the listeners the button already has, which stay in place. The manager is
    // looked up again at the tap instead of being captured.
    start->onClick.AddListener([] {
        if (auto* live = TutorialManager::Instance()) live->Disable();
    });
    if (manager) {
        manager->AddFocusObject(start->GetGameObject());
        manager->CreateSequence(TALK, 0.0f);
    }
}

}  // namespace Page::Rehearsal
