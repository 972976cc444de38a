/*
 * Splits drags between this item and its parents. The direction is settled once in OnBeginDrag and
 * kept in routeToParent, so the later drag and end events reach the same receiver as the begin
 * event.
 */
#include "ui/SwapObjectDelegate.h"

#include <cmath>

#include "UI/ExecuteEvents.h"
#include "UI/PointerEventData.h"

template <class F>
void SwapObjectDelegate::ToParents(Engine::PointerEventData& eventData, const F& function) {
    for (auto* t = parentGo ? parentGo->GetTransform() : nullptr; t; t = t->Parent()) {
        Engine::ExecuteEvents::Execute(t->GetGameObject(), eventData, function);
    }
}

void SwapObjectDelegate::OnBeginDrag(Engine::PointerEventData& eventData) {
    // A delta of (3, -5) goes to the parents as 5 > 3; a tie counts as horizontal and stays here.
    routeToParent = std::fabs(eventData.delta.y) > std::fabs(eventData.delta.x);
    if (routeToParent) {
        ToParents(eventData, Engine::ExecuteEvents::beginDragHandler);
    } else if (swapBegin) {
        swapBegin(eventData);
    }
}

void SwapObjectDelegate::OnDrag(Engine::PointerEventData& eventData) {
    if (routeToParent) {
        ToParents(eventData, Engine::ExecuteEvents::dragHandler);
    } else if (swapping) {
        swapping(eventData);
    }
}

void SwapObjectDelegate::OnEndDrag(Engine::PointerEventData& eventData) {
    if (routeToParent) {
        ToParents(eventData, Engine::ExecuteEvents::endDragHandler);
    } else if (swapEnd) {
        swapEnd(eventData, eventData.delta.x);
    }
    routeToParent = false;
}

void SwapObjectDelegate::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    // Sent up unconditionally, because the direction is not known before the drag begins.
    ToParents(eventData, Engine::ExecuteEvents::initializePotentialDrag);
}
