/*
 * Decides when the carousel snaps, by comparing the list's speed with its threshold at the end of
 * a drag and on each frame while it coasts.
 */
#include "pages/gacha/GachaSelectSnapController.h"

#include <cmath>

#include "Scroller/Scroller.h"

namespace Page::Gacha {

void GachaSelectSnapController::OnBeginDrag(Engine::PointerEventData&) {
    _touched = true;
}

void GachaSelectSnapController::OnEndDrag(Engine::PointerEventData&) {
    _touched = false;
    auto* list = _scroller.Get();
    if (list && std::abs(list->LinearVelocity()) <= list->snapVelocityThreshold) list->Snap();
}

void GachaSelectSnapController::Update() {
    auto* list = _scroller.Get();
    if (!list) return;
    _scrolling = list->IsScrolling();
    if (!_scrolling || _touched || list->IsSnapping() || list->IsTweening()) return;
    const float speed = std::abs(list->LinearVelocity());
    // A speed of zero is left alone, as is a position within the last unit of the scroll size.
    if (speed <= list->snapVelocityThreshold && speed != 0.0f &&
        list->ScrollPosition() <= list->ScrollSize() - 1.0f)
        list->Snap();
}

}  // namespace Page::Gacha
