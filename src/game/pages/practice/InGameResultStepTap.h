#pragma once

#include <utility>

#include "Core/GameObject.h"
#include "Tween/Tweens.h"

namespace InGameResult {

// A tap on a step that a tap skips: before its end every running tween stops where it stands
// (without its completion) and the step shows its end; after it the step hides and the result
// goes on, once.
template <class Step>
void TapStep(Step& step) {
    if (!step._completeAll) {
        Platform::Tween::Tweens::KillAll(false);
        step.Skip();
        return;
    }
    auto callback = std::exchange(step._callback, {});
    if (!callback) return;
    step.GetGameObject()->SetActive(false);
    callback();
}

}  // namespace InGameResult
