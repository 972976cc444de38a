/*
 * Connects the talk's actors to the behaviour tree: entering a leaf starts its actor, and the leaf
 * keeps executing until the actor's callback sets the shared flag. The end leaf finishes at once
 * and reports FINISH to the manager as it exits.
 */
#include "ui/tutorial/TutorialEventAction.h"

#include <utility>

#include "framework/bt/BTRunningStatus.h"
#include "ui/tutorial/TutorialManager.h"

namespace Components::Tutorial {

TutorialEventAction::TutorialEventAction(std::shared_ptr<Context> context)
    : BTActionLeaf(std::move(context)) {}

void TutorialEventAction::OnEnter() {
    if (auto* data = GetContext<Context>()) {
        _eventData = data->eventData;
        _unit = data->unit;
    }
    *_complete = false;
    // The flag is cleared before this call, since clearing it afterwards would erase a callback
    // made from inside StartAction.
    if (auto* unit = _unit.Get()) unit->StartAction(_eventData, [complete = _complete] { *complete = true; });
}

std::int32_t TutorialEventAction::OnExecute() {
    if (!*_complete) return BTRunningStatus::EXECUTING;
    *_complete = false;
    return BTRunningStatus::FINISHED;
}

TutorialEventEndAction::TutorialEventEndAction(std::shared_ptr<Context> context)
    : BTActionLeaf(std::move(context)) {}

std::int32_t TutorialEventEndAction::OnExecute() {
    return BTRunningStatus::FINISHED;
}

void TutorialEventEndAction::OnExit(std::int32_t runningStatus) {
    (void)runningStatus;
    if (auto* manager = TutorialManager::Instance()) manager->StatusChange(TutorialStatus::FINISH);
}

}  // namespace Components::Tutorial
