/*
 * Shows one full-screen object at a time and holds back the row's onFinish until its animation
 * ends or, if the row stops, until a tap. ExecCmd stores the callback, the animation event leads
 * to ShowFinish, and OnTouchNext releases it. Hide also goes through this path.
 */
#include "story/FrontImage.h"

#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"

namespace Zelvin::Game::Story::Default {

void FrontImage::Awake() {
    if (auto* animator = _animator.Get()) {
        Engine::ObjectRef<FrontImage> self(this);
        // The handler goes through an object reference, so an event arriving after this object is
        // gone does nothing.
        animator->AddEventHandler(
            SHOW_FINISH_EVENT,
            [self] {
                if (auto* live = self.Get()) live->ShowFinish();
            },
            self);
    }
}

void FrontImage::ExecCmd(const std::shared_ptr<Engine::TemplateAsset>& obj, int actCmd, Engine::Vector3 pos,
                         float scale, bool isStop, OnFinish onFinish) {
    (void)scale;
    _isStop = isStop;
    auto* go = GetGameObject();
    go->SetActive(true);
    auto* transform = go->GetTransform();
    // Earlier objects are switched off before the new one is created under the same transform;
    // afterwards, this loop would hide the new one too.
    for (int i = 0; i < transform->ChildCount(); ++i)
        transform->GetChild(i)->GetGameObject()->SetActive(false);
    if (auto* offset = positionOffset.Get()) offset->SetLocalPosition(pos);
    Engine::GameObject* shown = obj ? Engine::Instantiate(*obj, go->GetTransform(), false) : nullptr;
    // Without an object the default mask is shown; if that is missing as well, the action finishes
    // at once.
    if (!shown) shown = _defaultMask.Get();
    if (!shown) {
        if (onFinish) onFinish();
        return;
    }
    maskObject = shown;
    shown->SetActive(true);
    if (auto* animator = _animator.Get()) animator->SetInteger(SHOW_PARAMETER, actCmd);
    _onFinish = std::move(onFinish);
    if (auto* mask = _toNextMask.Get()) mask->SetActive(true);
}

void FrontImage::ShowFinish() {
    if (!_isStop) {
        OnTouchNext();
        return;
    }
    if (auto* mask = _toNextMask.Get()) mask->SetActive(true);
}

void FrontImage::OnTouchNext() {
    // The callback is taken out and cleared before the call, so a second tap finds nothing to run
    // and a callback stored during the call is kept.
    if (OnFinish call = std::move(_onFinish)) {
        _onFinish = nullptr;
        call();
    }
    if (auto* mask = _toNextMask.Get()) mask->SetActive(false);
}

void FrontImage::Hide() {
    // Clearing the stop flag makes ShowFinish release a pending callback instead of waiting for a
    // tap.
    _isStop = false;
    if (auto* shown = maskObject.Get()) shown->SetActive(false);
    ShowFinish();
}

}  // namespace Zelvin::Game::Story::Default
