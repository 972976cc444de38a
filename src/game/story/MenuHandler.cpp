/*
 * Carries out the clicks on the story menu. Initialize puts the operations into the root's empty
 * handler slots, and from then on the root's clicks arrive here. Hiding and showing the message
 * box work as a pair around isHideMessage, while isHideMenu tracks whether the menu is folded and
 * decides which animation the next menu click plays. Skipping goes through a popup, and only its
 * OK button moves the story on.
 */
#include "story/MenuHandler.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "UI/Canvas.h"
#include "UI/ScrollRect.h"
#include "app/AC.h"
#include "story/AppliSkipTargetController.h"
#include "story/StoryManager.h"
#include "story/StoryRoot.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"

namespace Zelvin::Game::Story::Default {

namespace {

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// Installs `operation` as the root's handler unless the root has one already.
void InstallOnce(StoryRoot::Handler& handler, Engine::ObjectRef<MenuHandler> self,
                 void (MenuHandler::*operation)()) {
    // A handler that is already set wins, so other code can replace an operation by installing its
    // own before Initialize runs.
    if (handler) return;
    // The reference lets a click after the handler's end do nothing, and the call through the
    // member pointer still reaches overrides.
    handler = [self, operation] {
        if (auto* live = self.Get()) (live->*operation)();
    };
}

}  // namespace

void MenuHandler::Initialize(StoryRoot* root) {
    _root = root;
    SetActive(settingMenu, false);
    const Engine::ObjectRef<MenuHandler> self(this);
    InstallOnce(root->_OnClickAuto, self, &MenuHandler::OnClickAuto);
    InstallOnce(root->_OnClickHide, self, &MenuHandler::OnClickHide);
    InstallOnce(root->_OnClickHideLog, self, &MenuHandler::OnClickHideLog);
    InstallOnce(root->_OnClickLog, self, &MenuHandler::OnClickLog);
    InstallOnce(root->_OnClickMenu, self, &MenuHandler::OnClickMenu);
    InstallOnce(root->_OnClickSetting, self, &MenuHandler::OnClickSetting);
    InstallOnce(root->_OnClickShowFromHide, self, &MenuHandler::OnClickShowFromHide);
    InstallOnce(root->_OnClickSkip, self, &MenuHandler::OnClickSkip);
}

// Searches this object first and the root's object second. The result is remembered even when
// nothing was found, so a call before Initialize, with no root yet, could settle on null for good.
AppliSkipTargetController* MenuHandler::SkipTarget() {
    if (!_skipTargetLooked) {
        _skipTarget = GetGameObject()->GetComponent<AppliSkipTargetController>();
        if (!_skipTarget) {
            if (auto* root = _root.Get())
                _skipTarget = root->GetGameObject()->GetComponent<AppliSkipTargetController>();
        }
        _skipTargetLooked = true;
    }
    return _skipTarget.Get();
}

void MenuHandler::SetBackButton(bool active) {
    if (auto* skip = SkipTarget()) SetActive(skip->BackButton, active);
}

void MenuHandler::OnClickAuto() {
    auto* manager = StoryManager::Instance();
    auto* menu = menuObj.Get();
    // The two buttons swap places: turning auto on hides the auto button and shows the stop
    // button.
    const bool on = !manager->isAutoNow;
    if (menu) {
        SetActive(menu->autoButton, !on);
        SetActive(menu->autoStopButton, on);
    }
    manager->isAutoNow = on;
}

void MenuHandler::OnClickHide() {
    auto* root = _root.Get();
    auto* area = root ? root->sharedParts.messageArea.Get() : nullptr;
    // The box may have been shown again by other code since the last hide; a visible box means the
    // flag is stale, and without this reset the click would be ignored.
    if (area && area->ActiveSelf()) isHideMessage = false;
    // Comes before the early return, so the back button goes away even when the message is hidden
    // already.
    SetBackButton(false);
    if (isHideMessage) return;
    if (area) area->SetActive(false);
    SetActive(showMessageMask, true);
    isHideMessage = true;
    (void)StartCoroutine(OnHideAnimation());
}

Engine::Routine MenuHandler::OnHideAnimation() {
    return FadeOut(Engine::ObjectRef<MenuHandler>(this));
}

// Folds the menu, then deactivates it. Static with a reference parameter, because the handler may
// be destroyed while the routine is suspended; it is fetched again after the wait for that reason.
Engine::Routine MenuHandler::FadeOut(Engine::ObjectRef<MenuHandler> self) {
    auto* live = self.Get();
    if (!live) co_return;
    live->isHideMenu = true;
    auto* menu = live->menuObj.Get();
    Engine::ObjectRef<Engine::Animator> animator(
        menu ? menu->GetGameObject()->GetComponent<Engine::Animator>() : nullptr);
    if (auto* playing = animator.Get(); playing && playing->HasState(0, FADE_OUT)) {
        playing->Play(FADE_OUT, 0, 0.0F);
        // Points at a local of the suspended routine, which lives as long as the wait.
        const Engine::ObjectRef<Engine::Animator>* watched = &animator;
        co_await Engine::WaitUntil([watched] {
            auto* a = watched->Get();
            // A vanished or paused animator also ends the wait, since its time might never reach
            // 1, the end of the state.
            return !a || a->IsPaused() || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0F;
        });
    }
    live = self.Get();
    if (!live) co_return;
    if (auto* folded = live->menuObj.Get()) folded->GetGameObject()->SetActive(false);
}

void MenuHandler::OnClickShowFromHide() {
    if (!isHideMessage) return;
    // The first story step has nothing before it: ID 1 keeps the back button hidden, ID 2 shows
    // it.
    SetBackButton(StoryManager::Instance()->nowStoryID > 1);
    if (auto* root = _root.Get()) SetActive(root->sharedParts.messageArea, true);
    SetActive(showMessageMask, false);
    isHideMessage = false;
    // The object is active again but isHideMenu remains true from the fade, so the next menu click
    // unfolds it.
    if (auto* menu = menuObj.Get()) menu->GetGameObject()->SetActive(true);
}

void MenuHandler::OnClickMenu() {
    // The flag starts as true, so the first click plays the fade-in. It flips even when there is
    // no animator.
    const bool wasFolded = isHideMenu;
    isHideMenu = !isHideMenu;
    auto* menu = menuObj.Get();
    if (auto* animator = menu ? menu->GetGameObject()->GetComponent<Engine::Animator>() : nullptr) {
        animator->Play(wasFolded ? FADE_IN : FADE_OUT, 0, 0.0F);
    }
}

void MenuHandler::OnClickLog() {
    SetActive(logArea, true);
    // Each opening sets the scroll position back to 0, wherever the player left it.
    if (auto* scroll = logTextScrollRect.Get()) scroll->SetVerticalNormalizedPosition(0.0F);
}

void MenuHandler::OnClickHideLog() {
    SetActive(logArea, false);
}

void MenuHandler::OnClickSetting() {
    SetActive(settingMenu, true);
}

void MenuHandler::OnClickSkip() {
    // While the popup exists, further clicks are ignored, so confirmations do not pile up.
    if (skipPop) return;
    auto* popup = AC::Popup(SKIP_TITLE, SKIP_TEXT);
    if (!popup) return;
    PopupOptions options;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [] {
        // Checked again at the press, because the manager may have gone while the popup was open.
        if (StoryManager::Exists()) StoryManager::Instance()->NextPage();
    };
    popup->SetOptions(std::move(options));
    if (auto* canvas = popup->GetGameObject()->GetComponent<Engine::Canvas>()) canvas->worldCamera.Reset();
    skipPop = popup;
    popup->Open();
}

}  // namespace Zelvin::Game::Story::Default
