/*
 * Puts a live copy of the memory page under the tutorial page and starts the talk over it. Create
 * makes the copy, hands it the fixed character and keeps the page marked as loading until the
 * memory page reports back. A separate timer runs SetFocusObject and then starts the talk, so the
 * focus is added before the sequence is created. The callbacks hold an ObjectRef and do nothing
 * once the page is gone.
 */
#include "pages/gallan/TutorialGallanController.h"

#include <memory>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/CellView.h"
#include "Scroller/Scroller.h"
#include "app/AC.h"
#include "pages/gallan/GallanLoveStoryScrollController.h"
#include "pages/gallan/GallanMemoryController.h"
#include "scene/params/GallanParam.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Gallan {

using Components::Tutorial::TutorialManager;
using Self = Engine::ObjectRef<TutorialGallanController>;

void TutorialGallanController::Create() {
    BeginTutorialPage();
    setIsLoadingFinish(false);
    if (auto* prefab = _pagePrefab.Get()) {
        auto* page = Engine::Instantiate(prefab, GetGameObject()->GetTransform());
        if (page) {
            page->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
            // The template builder leaves its content inactive, so the copy is switched on here.
            page->SetActive(true);
            _pageObject = page;
            _pageCtrl = page->GetComponent<GallanMemoryController>();
        }
    }
    if (auto* memory = _pageCtrl.Get()) {
        auto param = std::make_shared<SceneChangeParam::GallanParam>();
        param->charaId = CHARA_ID;
        memory->Initialize(param, [self = Self(this)] {
            if (auto* page = self.Get()) page->setIsLoadingFinish(true);
        });
    }
    AC::Instance()->SetTimeout(
        [self = Self(this)] {
            auto* page = self.Get();
            if (!page) return;
            page->SetFocusObject();
            if (auto* manager = TutorialManager::Instance()) manager->CreateSequence(TALK);
        },
        TALK_DELAY);
}

void TutorialGallanController::SetFocusObject() {
    auto* memory = _pageCtrl.Get();
    auto* list = memory ? memory->StoryListController() : nullptr;
    auto* scroller = list ? list->scroller.Get() : nullptr;
    if (!scroller) return;
    // The first love-story cell on show.
    for (int index = scroller->StartDataIndex(); index <= scroller->EndDataIndex(); ++index) {
        // EndDataIndex belongs to the range. An index may have no cell, or an inactive one, and is
        // then passed over; when no cell qualifies, no focus is added, yet the talk still starts.
        auto* cell = scroller->GetCellViewAtDataIndex(index);
        if (!cell || !cell->GetGameObject()->ActiveInHierarchy()) continue;
        if (auto* manager = TutorialManager::Instance()) manager->AddFocusObject(cell->GetGameObject());
        return;
    }
}

}  // namespace Page::Gallan
