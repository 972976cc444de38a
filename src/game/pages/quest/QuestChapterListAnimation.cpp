/*
 * Plays the list's entrance by moving it aside, making it transparent and tweening both back
 * together. With a resting x of 0 and the default distance, it starts at 1136 and returns to 0 in
 * 0.3 seconds.
 */
#include "pages/quest/QuestChapterListAnimation.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Tween/Shortcuts.h"
#include "Tween/UIShortcuts.h"
#include "UI/CanvasGroup.h"

namespace Page::Quest {

void QuestChapterListAnimation::PlayStartAnimation() {
    // A running entrance is finished first, because the position read below becomes the new
    // finish; read in mid-slide, it would leave the list displaced.
    if (_sequence && _sequence->IsPlaying()) _sequence->Complete();
    auto* view = _scrollView.Get();
    if (!view) return;
    auto* group = view->GetGameObject()->GetComponent<Engine::CanvasGroup>();
    if (!group) group = view->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    group->alpha = 0.0f;
    const Engine::Vector2 start = view->AnchoredPosition();
    const float finishX = start.x;
    view->SetAnchoredPosition({finishX + _scrollViewMoveDistance, start.y});
    // The view may be destroyed before the tween ends, so the completion step checks these
    // references.
    Engine::ObjectRef<Engine::RectTransform> target(view);
    Engine::ObjectRef<Engine::CanvasGroup> fade(group);
    Platform::Tween::Sequence sequence;
    sequence.Append(Platform::Tween::Fade(group, 1.0f, _duration));
    sequence.Join(Platform::Tween::AnchorPosX(view, finishX, _duration));
    sequence.OnComplete([target, fade, finishX] {
        if (auto* g = fade.Get()) g->alpha = 1.0f;
        if (auto* t = target.Get()) t->SetAnchoredPosition({finishX, t->AnchoredPosition().y});
    });
    sequence.Play();
    _sequence = sequence;
}

}  // namespace Page::Quest
