/*
 * Chains two tweens, a dip and then an accelerating flight; without a goal, the item flies back to
 * where it was when centerMove was called.
 */
#include "ui/effects/ItemTweenMove.h"

#include "Core/Transform.h"
#include "Tween/Shortcuts.h"

void ItemTweenMove::centerMove() {
    auto* goal = _goal.Get();
    // The goal's place is taken when the flight starts.
    Engine::Vector3 target = goal ? goal->GetTransform()->Position() : GetTransform()->Position();
    // The callback checks this reference, so an item destroyed during the dip starts no flight.
    Engine::ObjectRef<ItemTweenMove> self(this);
    Platform::Tween::MoveY(GetTransform(), DIP_Y, DIP_TIME).OnComplete([self, target] {
        if (auto* p = self.Get())
            Platform::Tween::Move(p->GetTransform(), target, FLY_TIME)
                .SetEase(Platform::Tween::Ease::InCubic);
    });
}
