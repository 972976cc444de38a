/*
 * Shows the ordinary rehearsal detail inside a tutorial page and draws attention to its start
 * button. Create passes its param on to the wrapped page, whose completion callback calls
 * SetFocusObject, since the button is reached through that page.
 */
#include "pages/rehearsal/TutorialRehearsalDetailController.h"

#include "pages/rehearsal/RehearsalDetailScene.h"
#include "pages/rehearsal/TutorialRehearsalPage.h"
#include "ui/ButtonBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Rehearsal {

using Components::Tutorial::TutorialManager;

void TutorialRehearsalDetailController::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    BeginTutorialPage();
    _pageCtrl = PlaceTutorialPage<RehearsalDetailScene>(_pagePrefab.Get(), *GetGameObject(), _pageObject);
    auto* detail = _pageCtrl.Get();
    if (!detail) return;
    detail->Initialize(std::move(param), [self = Engine::ObjectRef<TutorialRehearsalDetailController>(this)] {
        auto* page = self.Get();
        if (!page) return;
        // The focus is set before loading is reported as finished, so the page is not announced as
        // ready without it.
        page->SetFocusObject();
        page->setIsLoadingFinish(true);
    });
}

void TutorialRehearsalDetailController::SetFocusObject() {
    auto* manager = TutorialManager::Instance();
    // Called before the button is looked up, so it happens even when there is no start button to
    // focus.
    if (manager) manager->ActiveRehearsal();
    auto* detail = _pageCtrl.Get();
    auto* start = detail ? detail->StartButton() : nullptr;
    if (!start) return;
    start->onClick.AddListener([] {
        if (auto* live = TutorialManager::Instance()) live->Disable();
    });
    if (manager) {
        manager->AddFocusObject(start->GetGameObject());
        manager->CreateSequence(TALK, 0.0f);
    }
}

}  // namespace Page::Rehearsal
