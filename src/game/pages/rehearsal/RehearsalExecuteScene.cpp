/*
 * Plays back a rehearsal whose result is already known and then opens the matching result page.
 * Loading is a chain of callbacks: Create starts Prepare, which loads the background, then has the
 * scene animation build its parts, and CreateUi runs last and marks the page as loaded. The
 * callbacks hold an ObjectRef and look the page up again, because it may be gone by the time a
 * load ends. The natural end, the skip button and the back key meet in FinishScene.
 */
#include "pages/rehearsal/RehearsalExecuteScene.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "UI/Image.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/BattleMainPlay.h"
#include "pages/rehearsal/RehearsalExecuteSceneAnimation.h"
#include "pages/rehearsal/RehearsalResultRules.h"
#include "scene/AppliSceneManager.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

namespace {

using Self = RehearsalExecuteScene;

AppliSceneManager* Scenes() {
    return AppliSceneManager::Instance();
}

// Answers false while there is no user, so the tutorial limits apply only to a user known to be in
// it.
bool InTutorial() {
    return LocalData::User && LocalData::User->IsTutorial();
}

}  // namespace

void Self::Create(std::shared_ptr<Param> param) {
    // Lowered before anything else: OnNativeBackButton ignores presses until CreateUi raises it
    // again.
    setIsLoadingFinish(false);
    if (!param) {
        // The transition under way would ignore a change asked from inside it.
        if (auto* scenes = Scenes()) {
            scenes->AbortSceneTransition();
            scenes->ChangePrefabScene("mypage", nullptr);
        }
        return;
    }
    _param = std::move(param);
    // Read once from the record. The same value later picks the parts to build, the animation to
    // play and the result page, so the three cannot disagree.
    _isSuccess = ResultRules::IsWin(_param->battle.get());
    // The handler is stored in the scene manager, which may outlive this page, hence the reference
    // in place of a plain `this`.
    if (auto* scenes = Scenes())
        scenes->onNativeBackButton = [self = Engine::ObjectRef<Self>(this)] {
            if (auto* page = self.Get()) page->OnNativeBackButton();
        };
    Engine::ObjectRef<Self> self(this);
    Prepare([self] {
        if (auto* page = self.Get()) page->CreateUi();
    });
    if (auto* skip = _skipButton.Get(); skip && InTutorial()) skip->GetGameObject()->SetActive(false);
}

void Self::Prepare(Callback callBack) {
    Engine::ObjectRef<Self> self(this);
    CreateBackground([self, callBack] {
        auto* page = self.Get();
        if (!page) return;
        // A record without its play request falls back to deck number 0.
        const int deckNo = page->_param->battleMainPlayPost ? page->_param->battleMainPlayPost->deckNo : 0;
        const auto deck = ResultRules::RehearsalDeck(LocalData::User.get(), deckNo);
        auto* animation = page->_animationComponent.Get();
        // Without the component there is nothing to build, but the callback still has to run or
        // the page would stay in its loading state.
        if (!animation) return callBack();
        // A team the player no longer holds plays back without figures.
        animation->Initialize(page->_param->eventId, page->_param->stageId, deck ? *deck : Deck::Empty(),
                              ResultRules::SkillList(page->_param->battle.get()), page->_isSuccess, callBack);
    });
}

// Success and failure both reach the callback, so a background that cannot be loaded does not stop
// the rehearsal; the image merely keeps what it had.
void Self::CreateBackground(Callback callBack) {
    Engine::ObjectRef<Self> self(this);
    FacadeBundles::Load(
        RehearsalStaticClass::GetRehearsalBackgroundImagePath(_param->eventId, _param->stageId),
        [self, callBack](const FacadeBundles::Data& data) {
            if (auto* page = self.Get(); page && page->_stageBackgroundImage)
                if (auto sprite = FacadeBundles::FirstSprite(data))
                    page->_stageBackgroundImage->SetSprite(sprite);
            callBack();
        },
        [callBack](const std::string&) { callBack(); });
}

void Self::CreateUi() {
    Bars::WhenHeaderReady([](Components::Header& header) { header.SetVisible(false, false); });
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(false); });
    Engine::ObjectRef<Self> self(this);
    if (auto* animation = _animationComponent.Get()) {
        animation->PlayOpeningAnimation([self] {
            auto* page = self.Get();
            auto* live = page ? page->_animationComponent.Get() : nullptr;
            if (!live) return;
            auto finish = [self] {
                if (auto* again = self.Get()) again->FinishScene();
            };
            // Initialize built only the parts for this same result, so the branch must use the
            // value that was passed there.
            if (page->_isSuccess)
                live->PlaySuccessRehearsalAnimation(finish);
            else
                live->PlayFailedRehearsalAnimation(finish);
        });
    }
    // Above the animations copied under the page.
    if (auto* skip = _skipButton.Get()) skip->GetTransform()->SetAsLastSibling();
    // The button shares the back key's handler and with it the checks for tutorial, loading and
    // open popups.
    PageKit::Bind(_skipButton.Get(), *this, &Self::OnNativeBackButton);
    setIsLoadingFinish(true);
}

void Self::FinishScene() {
    // Set before the scene change is asked for, so a second caller, such as the animation ending
    // just after a skip, returns here.
    if (_isFinished || !_param) return;
    _isFinished = true;
    // Written into the shared record itself, which is then handed on to the result page.
    _param->changeSceneMask = "none";
    if (auto* scenes = Scenes()) scenes->ChangePrefabScene(_isSuccess ? SUCCESS_PAGE : FAILED_PAGE, _param);
}

void Self::OnNativeBackButton() {
    if (InTutorial() || !isLoadingFinish()) return;
    // An open popup takes the press first; the rehearsal is skipped only when neither kind has
    // used it.
    if (Popup::OnNativeBackButton() || PopupTab::OnNativeBackButton()) return;
    FinishScene();
}

}  // namespace Page::Rehearsal
