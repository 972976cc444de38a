/*
 * Shows the ordinary stage list inside a tutorial page and turns its first cell into the way to
 * the tutorial detail. Create places and initialises the list; SetFocusObject runs from the
 * completion callback, as it works on the scroller's active cell views.
 */
#include "pages/rehearsal/TutorialRehearsalListController.h"

#include "Scroller/Scroller.h"
#include "pages/rehearsal/RehearsalListScene.h"
#include "pages/rehearsal/TutorialRehearsalPage.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Rehearsal {

using Components::Tutorial::TutorialManager;

// The incoming param is ignored: the list is initialised with nullptr.
void TutorialRehearsalListController::Create(std::shared_ptr<Param>) {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    _pageCtrl = PlaceTutorialPage<RehearsalListScene>(_pagePrefab.Get(), *GetGameObject(), _pageObject);
    auto* list = _pageCtrl.Get();
    if (!list) return;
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
    Platform::Scroller::CellView* first = nullptr;
    for (auto* view : scroller->ActiveCellViews())
        if (view && (!first || view->cellIndex < first->cellIndex)) first = view;
    // With no active cell there is nothing to focus, so the talk is not started either.
    if (!first) return;
    // The cell's button is on its own object (the template builds it so).
    if (auto* button = first->GetGameObject()->GetComponent<ButtonBase>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] {
            // A new param is made at each tap, so no tap shares its param with an earlier one.
            auto param = std::make_shared<Param>();
            param->stageId = 1;
            if (auto* scenes = AppliSceneManager::Instance()) scenes->ChangePrefabScene(NEXT_PAGE, param);
        });
    }
    // The focus and the talk do not depend on the button: a cell without one is still focused.
    if (auto* manager = TutorialManager::Instance()) {
        manager->AddFocusObject(first->GetGameObject());
        manager->CreateSequence(TALK, 0.0f);
    }
}

}  // namespace Page::Rehearsal
