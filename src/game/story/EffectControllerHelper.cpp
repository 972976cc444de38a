/*
 * Creates screen effects from templates and toggles them by index. ReadyEff makes an inactive
 * instance in the slot matching its template's index, and ActiveEff later switches that instance
 * on, so an effect must be readied before it can appear. HideAll switches off both the front and
 * back lists.
 */
#include "story/EffectControllerHelper.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "UI/Canvas.h"

namespace Zelvin::Game::Story::Default {

namespace {

// True only for an index inside the list whose template is not null, so -1 and gaps both count as
// no effect.
bool Holds(const std::vector<std::shared_ptr<Engine::TemplateAsset>>& effects, int idx) {
    return idx >= 0 && idx < static_cast<int>(effects.size()) && effects[static_cast<std::size_t>(idx)];
}

}  // namespace

void EffectControllerHelper::SetAnimationEndCallBack(OnFinish action) {
    animationEndCallback = std::move(action);
}

void EffectControllerHelper::Initialize(StoryRoot* root) {
    (void)root;
    if (auto* front = _frontEffectRoot.Get()) front->GetGameObject()->SetActive(true);
    if (auto* back = _backEffectRoot.Get()) back->GetGameObject()->SetActive(true);
}

void EffectControllerHelper::HideAll() {
    for (auto* list : {&_frontEffects, &_backEffects}) {
        for (const auto& effect : *list) {
            if (auto* live = effect.Get(); live && live->ActiveSelf()) live->SetActive(false);
        }
    }
}

Engine::GameObject* EffectControllerHelper::Instance(EffType efftype, int idx) const {
    const auto& list = efftype == EffType::front ? _frontEffects : _backEffects;
    if (idx < 0 || idx >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(idx)].Get();
}

void EffectControllerHelper::ActiveEff(EffType efftype, int idx) {
    // An index without a template ends the animation at once through the callback. If the template
    // exists but was never readied, nothing is switched on and the callback is not called.
    if (!Holds(Templates(efftype), idx)) {
        if (animationEndCallback) {
            // Calling a copy keeps the function alive even if the call sets a new callback on this
            // helper.
            OnFinish call = animationEndCallback;
            call();
        }
        return;
    }
    if (auto* effect = Instance(efftype, idx)) effect->SetActive(true);
}

void EffectControllerHelper::ReadyEff(EffType efftype, int idx) {
    if (efftype == EffType::all || !Holds(Templates(efftype), idx)) return;
    auto* root = (efftype == EffType::front ? _frontEffectRoot : _backEffectRoot).Get();
    auto* created = Engine::Instantiate(*Templates(efftype)[static_cast<std::size_t>(idx)], root, false);
    if (!created) return;
    if (auto* canvas = created->GetComponentInChildren<Engine::Canvas>(true);
        canvas && !effectCameraList.empty()) {
        canvas->worldCamera = effectCameraList.front();
    }
    // New instances start hidden, so preparing the story shows nothing until ActiveEff.
    created->SetActive(false);
    auto& list = efftype == EffType::front ? _frontEffects : _backEffects;
    // Readying index 4 in an empty list grows it to five slots; 0 to 3 stay empty, and Instance
    // returns null for them.
    if (static_cast<int>(list.size()) <= idx) list.resize(static_cast<std::size_t>(idx) + 1);
    list[static_cast<std::size_t>(idx)] = created;
}

}  // namespace Zelvin::Game::Story::Default
