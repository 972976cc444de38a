/*
 * Starts an actor on its part of a script row and finishes in the same step, so the tree never
 * waits for the actor's callback.
 */
#include "pages/patrol/PatrolEventAction.h"

#include <utility>

#include "framework/bt/BTRunningStatus.h"

namespace Page::Patrol {

PatrolEventAction::PatrolEventAction(std::shared_ptr<Context> context) : BTActionLeaf(std::move(context)) {}

void PatrolEventAction::OnEnter() {
    if (auto* data = GetContext<Context>()) {
        _eventData = data->eventData;
        _unit = data->unit;
    }
    auto* unit = _unit.Get();
    // Without a live actor the step still finishes.
    if (!unit) return;
    unit->StartAction(_eventData, [complete = _complete] { *complete = true; });
}

std::int32_t PatrolEventAction::OnExecute() {
    if (*_complete) *_complete = false;
    return BTRunningStatus::FINISHED;
}

}  // namespace Page::Patrol
