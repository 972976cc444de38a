/*
 * Plays the list's entrance as one sequence in which the fade and the slide run side by side.
 */
#include "pages/rehearsal/RehearsalListAnimation.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"

namespace Page::Rehearsal {

namespace Tween = Platform::Tween;

void RehearsalListAnimation::PlayStartAnimation() {
    auto* view = _scrollView.Get();
    if (!view) return;
    auto* group = view->GetGameObject()->GetComponent<Engine::CanvasGroup>();
    // An existing group is reused, so playing again does not add a second one.
    if (!group) group = view->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    Engine::Vector2 position = view->AnchoredPosition();
    // Read before the shift, as it is the slide's target: from a resting x of 0 the list starts at
    // 1136 by default and ends at 0.
    const float restX = position.x;
    position.x += _scrollViewMoveDistance;
    view->SetAnchoredPosition(position);
    Tween::Sequence sequence = Tween::Tweens::NewSequence();
    sequence.Append(Tween::Fade(group, 1.0f, _duration));
    sequence.Join(Tween::AnchorPosX(view, restX, _duration));
    sequence.SetTarget(GetGameObject());
}

}  // namespace Page::Rehearsal
