/*
 * Runs the charm part of the reward animation and writes the reward's name. Awake ties the
 * animator's event to anim, which moves as many charms as SetCount stored; with the count still at
 * 0 the event moves nothing.
 */
#include "pages/cards/PotentialPopUpAnimation.h"

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/effects/ItemTweenMove.h"

void PotentialPopUpAnimation::Awake() {
    auto* animator = GetGameObject()->GetComponent<Engine::Animator>();
    // A non-zero handle means the event is already bound, so a repeated call adds no second
    // handler.
    if (!animator || _animHandler != 0) return;
    Engine::ObjectRef<PotentialPopUpAnimation> self(this);
    _animHandler = animator->AddEventHandler(
        ANIM_EVENT,
        [self] {
            if (auto* live = self.Get()) live->anim();
        },
        self);
}

// With three items and a count of 2, items 0 and 1 are shown and item 2 is hidden.
void PotentialPopUpAnimation::SetCount(int count) {
    cnt = count;
    // Only the charms the cell cost fly in.
    for (int i = 0; i < static_cast<int>(_potentialItem.size()); ++i)
        if (auto* item = _potentialItem[static_cast<std::size_t>(i)].Get())
            item->GetGameObject()->SetActive(i < cnt);
}

void PotentialPopUpAnimation::SetUI(const std::string& asset, const std::string& name) {
    if (auto* comment = RewardComment.Get())
        comment->SetText(asset + "<color=yellow>「" + name + "」</color>\nを獲得しました");
}

void PotentialPopUpAnimation::anim() {
    // Bounded by the list too, as the count may exceed the number of items.
    for (int i = 0; i < cnt && i < static_cast<int>(_potentialItem.size()); ++i)
        if (auto* item = _potentialItem[static_cast<std::size_t>(i)].Get())
            if (auto* move = item->GetGameObject()->GetComponent<ItemTweenMove>()) move->centerMove();
}
