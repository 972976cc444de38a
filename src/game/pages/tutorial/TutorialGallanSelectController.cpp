/*
 * Lets the player choose a character in the tutorial, shows the card received and moves on to the
 * next page. Create asks for the opening step, whose reply brings up the pager; a choice there
 * sends the second step, whose reply starts the reward. The end of the reward sets `_next`, which
 * lets a tap start the closing talk, and the end of that talk changes the scene. The steps are
 * joined by callbacks that look the page up again through an ObjectRef, as it may be gone by then.
 */
#include "pages/tutorial/TutorialGallanSelectController.h"

#include <string>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "app/AC.h"
#include "net/api/messages/IntroductionRequest.h"
#include "scene/AnimationController.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/Footer.h"
#include "ui/gallan/GallanProfileController.h"
#include "ui/header/Header.h"
#include "ui/tutorial/TutorialEventBase.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Gacha {

namespace {

using Components::Tutorial::TutorialManager;
using Components::Tutorial::TutorialStatus;
using Self = Engine::ObjectRef<TutorialGallanSelectController>;

}  // namespace

void TutorialGallanSelectController::Create() {
    BeginTutorialPage();
    // Header and footer may not exist yet, so the hiding is handed over to run when each is ready.
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    if (auto* reward = _rewardAnimation.Get()) reward->GetGameObject()->SetActive(false);
    // Has to come before CheckStep: ShowPager reports the loading as finished, and a reply
    // arriving at once would otherwise be overwritten by this `false`.
    setIsLoadingFinish(false);
    TutorialManager::CheckStep(OPEN_STEP, [self = Self(this)](const auto&) {
        if (auto* page = self.Get()) page->ShowPager();
    });
}

// Without a prefab or its controller there is no pager, but the loading is still reported as
// finished, so the page does not wait for ever.
void TutorialGallanSelectController::ShowPager() {
    auto* made =
        _pagePrefab ? Engine::Instantiate(_pagePrefab.Get(), GetGameObject()->GetTransform()) : nullptr;
    if (made) {
        made->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        made->SetActive(true);
        _pageObject = made;
        _pageCtrl = made->GetComponent<Components::GallanProfileController>();
    }
    // The pager stays under the reward, which covers it once shown.
    if (auto* reward = _rewardAnimation.Get()) reward->GetGameObject()->GetTransform()->SetAsLastSibling();
    if (auto* pager = _pageCtrl.Get()) {
        pager->Initialize(0);
        pager->selectCallback = [self = Self(this)](int charaId) {
            if (auto* page = self.Get()) page->SelectCallback(charaId);
        };
    }
    // Stays disabled while the player browses; the reply to the choice calls Active() again.
    if (auto* manager = TutorialManager::Instance()) manager->Disable();
    setIsLoadingFinish(true);
}

// Nothing changes on screen here until the reply arrives; the reward depends on what it contains.
void TutorialGallanSelectController::SelectCallback(int charaId) {
    TutorialManager::CheckStep(CHOICE_STEP, charaId,
                               [self = Self(this)](const API::IntroductionResponse& response) {
                                   auto* page = self.Get();
                                   if (!page) return;
                                   if (auto* manager = TutorialManager::Instance()) {
                                       manager->Active();
                                       manager->Hide();
                                   }
                                   page->ShowReward(response);
                               });
}

void TutorialGallanSelectController::ShowReward(const API::IntroductionResponse& response) {
    // A reply without its card (the character was chosen before) still leads on.
    if (response.Reward.empty()) {
        Engine::Debug::LogWarning("tutorial: the choice brought no card");
        // With no animation to wait for, the next tap may lead on at once.
        _next = true;
        return;
    }
    // Only the first reward is shown. The check above must stay ahead of this, as `front()` on an
    // empty list is undefined.
    const std::string card = std::to_string(response.Reward.front().referenceId);
    // A chain of two waits: the animation starts once the card's picture is set, so it does not
    // run with an empty image, and `_next` is set when the animation ends.
    AC::SetSprite(AC::SpriteType::CardL, card, _member.Get(), [self = Self(this)] {
        auto* page = self.Get();
        auto* reward = page ? page->_rewardAnimation.Get() : nullptr;
        if (!reward) return;
        reward->AnimationStart(
            [self] {
                if (auto* shown = self.Get()) shown->_next = true;
            },
            false, false);
    });
}

void TutorialGallanSelectController::Update() {
    // Taps before the reward has ended are ignored, because `_next` is still false.
    if (_next && Components::Tutorial::TutorialEventBase::TappedThisFrame()) Next();
}

void TutorialGallanSelectController::Next() {
    // Cleared first, so further taps during the talk do not create the sequence again.
    _next = false;
    if (auto* manager = TutorialManager::Instance()) manager->CreateSequence(CLOSING_TALK, 0.0f);
}

// Both the status and the sequence id are checked, since another sequence finishing must not leave
// the page.
void TutorialGallanSelectController::TutorialStatusChanged() {
    auto* manager = TutorialManager::Instance();
    if (!manager || manager->status != TutorialStatus::FINISH || manager->sequenceId != CLOSING_TALK) return;
    if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene(NEXT_PAGE);
}

}  // namespace Page::Gacha
