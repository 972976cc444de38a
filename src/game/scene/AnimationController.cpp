/*
 * Runs an object's animation by activating the object, and turns the animator's end event into a
 * callback that fires once. Awake binds the two named events, a start stores the callback and
 * flags, and the end event leads to AnimationEnd. Menu uses such a controller through its "Show"
 * and "Hide" triggers.
 */
#include "scene/AnimationController.h"

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Input/Input.h"
#include "media/AppliSoundManager.h"

void AnimationController::Awake() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    // The handlers hold a reference they can test rather than a bare this, so an event that comes
    // after the controller is gone does nothing.
    Engine::ObjectRef<AnimationController> self = this;
    _eventHandlers.tokens.push_back(animator->AddEventHandler(
        END_EVENT,
        [self] {
            if (auto* controller = self.Get()) controller->AnimationEnd();
        },
        self));
    _eventHandlers.tokens.push_back(animator->AddEventHandler(
        SE_EVENT,
        [self](const Engine::AnimationEvent& event) {
            if (auto* controller = self.Get()) controller->PlaySe(event.stringParameter);
        },
        self));
}

void AnimationController::OnDestroy() {
    if (auto* animator = GetComponent<Engine::Animator>()) {
        for (int handler : _eventHandlers.tokens)
            animator->RemoveEventHandler(handler);
    }
    _eventHandlers.tokens.clear();
}

void AnimationController::AnimationStart(std::function<void()> callback, bool isHide, bool skip) {
    // Stored before the object is activated, since activation can set the animation going. A start
    // during a running animation replaces the pending callback, which is then not called.
    endCallback = std::move(callback);
    isHideWhenAnimationEnd = isHide;
    allowSkip = skip;
    GetGameObject()->SetActive(true);
}

void AnimationController::AnimationStart(const std::string& triggerName, std::function<void()> callback,
                                         bool isHide, bool skip) {
    AnimationStart(std::move(callback), isHide, skip);
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetTrigger(triggerName);
}

void AnimationController::PlayState(const std::string& stateName, std::function<void()> callback, bool isHide,
                                    bool skip) {
    AnimationStart(std::move(callback), isHide, skip);
    if (auto* animator = GetComponent<Engine::Animator>()) animator->Play(stateName);
}

void AnimationController::AnimationEnd() {
    if (isHideWhenAnimationEnd) GetGameObject()->SetActive(false);
    if (endCallback) {
        // Moved out and cleared before the call, because the callback may start another animation;
        // clearing afterwards would wipe the callback that start has just stored. Hiding comes
        // earlier for the same reason: the callback can show the object again.
        auto callback = std::move(endCallback);
        endCallback = nullptr;
        callback();
    }
}

void AnimationController::AnimationPause(bool isPause) {
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetEnabled(!isPause);
}

void AnimationController::SkipAnimation() {
    if (allowSkip) SkipAnimationForce();
}

void AnimationController::SkipAnimationForce() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator) return;
    const std::string state = animator->GetCurrentAnimatorStateInfo(0).name;
    // Jumps to the end of the current state on layer 0 and does not call AnimationEnd itself; that
    // is left to the state's own end event.
    if (!state.empty()) animator->Play(state, 0, 1.0f);
}

void AnimationController::PlaySe(const std::string& cueName) {
    Zelvin::Game::AppliSoundManager::Instance()->PlaySe(cueName);
}

void AnimationController::Update() {
    if (Engine::Input::GetMouseButtonDown(0)) SkipAnimation();
}

void Menu::Show() {
    if (auto* controller = animationController.Get())
        controller->AnimationStart("Show", nullptr, false, false);
}

void Menu::OnClickClose() {
    if (auto* controller = animationController.Get())
        controller->AnimationStart("Hide", nullptr, false, false);
}

void Menu::SetVisible(bool isVisible) {
    GetGameObject()->SetActive(isVisible);
}
