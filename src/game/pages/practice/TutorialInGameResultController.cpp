#include "pages/practice/TutorialInGameResultController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "net/api/messages/IntroductionRequest.h"
#include "pages/practice/InGameResultController.h"
#include "pages/practice/InGameResultTemplates.h"
#include "pages/practice/InGameState.h"
#include "scene/AppliSceneManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Practice {

using Components::Tutorial::TutorialManager;

void TutorialInGameResultController::Create(std::shared_ptr<SceneChangeParam::GameParam>) {
    if (auto* manager = TutorialManager::Instance()) {
        manager->ResetFocus();
        manager->Hide();
    }
    setIsLoadingFinish(false);
    if (auto* page = PlaceHeldPage(_pagePrefab.Get(), *GetGameObject()))
        _ingameCtrl = page->GetComponent<InGameResultController>();
    const Engine::ObjectRef<TutorialInGameResultController> self(this);
    if (auto* result = _ingameCtrl.Get()) {
        // Its own start never runs here, so it never counts as loaded: the back key does nothing.
        result->setIsLoadingFinish(false);
        if (auto* navigator = AppliSceneManager::Instance())
            navigator->onNativeBackButton = [ref = Engine::ObjectRef<InGameResultController>(result)] {
                if (auto* live = ref.Get()) live->OnNativeBackButton();
            };
    }
    TutorialManager::CheckStep(QUEST_RESULT, [self](const API::IntroductionResponse& response) {
        auto* page = self.Get();
        if (!page) return;
        if (auto* manager = TutorialManager::Instance()) manager->Disable();
        auto& state = InGameState::instance();
        state.reward = response.Reward;
        // Merged into the play's player, not put in its place: the answer holds only what the
        // step changed, and the rows read the team's cards from it.
        state.MergeReply(response.User);
        auto* result = page->_ingameCtrl.Get();
        if (!result) {
            page->setIsLoadingFinish(true);
            return;
        }
        result->Initialize([self] {
            if (auto* live = self.Get()) live->setIsLoadingFinish(true);
        });
    });
}

void TutorialInGameResultController::OnDestroy() {
    InGameState::Dispose();
    TutorialControllerBase::OnDestroy();
}

}  // namespace Page::Practice
