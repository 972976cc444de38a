/*
 * Runs the steps of a turn's script as tree leaves: a leaf copies its context on entry, starts
 * work on a figure or a UI event, and polls until that work has called back and the play is not
 * paused. The end leaf then moves the shared InGameState on to the next status.
 */
#include "pages/practice/TurnActions.h"

#include "framework/bt/BTRunningStatus.h"

namespace {
using EventType = InGameState::CharacterEventType;
}

// With the counter at 0, the first start makes it 1 and its callback keeps 1. Finishing or
// starting again raises it to 2, so that callback no longer matches. The weak pointer expires with
// the leaf and is tested before this is touched.
std::function<void()> TurnLeafBase::CompletionForThisStart() {
    const std::int32_t start = ++*_start;
    std::weak_ptr<std::int32_t> alive = _start;
    return [this, alive, start, done = false]() mutable {
        auto current = alive.lock();
        if (done || !current || *current != start) return;
        done = true;
        Complete();
    };
}

std::int32_t TurnLeafBase::ExecuteUntilComplete() {
    if (!_complete || InGameState::instance().isPause) return BTRunningStatus::EXECUTING;
    _complete = false;
    ++*_start;  // a late second call of this start's callback counts for nothing
    return BTRunningStatus::FINISHED;
}

CharacterEventAction::CharacterEventAction(std::shared_ptr<Context> context)
    : TurnLeafBase(std::move(context)) {}

void CharacterEventAction::OnEnter() {
    // Cleared before the work starts, because done may run inside this very call, as it does for
    // SHOW and HIDE; clearing it later would lose that completion and the leaf would never finish.
    _complete = false;
    auto* context = GetContext<Context>();
    _eventData = context->eventData;
    _unit = context->unit;
    auto done = CompletionForThisStart();
    auto* unit = _unit.Get();
    // A figure that is missing (it failed to load) has nothing to play: its steps end at once.
    if (!unit) {
        done();
        return;
    }
    switch (_eventData.type) {
        case EventType::NONE:
            unit->StartAction(_eventData, done);
            break;
        case EventType::ONSTAGE:
            unit->OnStage(done);
            break;
        case EventType::SKILL:
            unit->ActivateSkill(done);
            break;
        case EventType::SHOW:
            unit->Show();
            done();
            break;
        case EventType::HIDE:
            unit->Hide();
            done();
            break;
        case EventType::CENTER:
            unit->SetPositionCenter();
            done();
            break;
    }
}

UIEventAction::UIEventAction(std::shared_ptr<Context> context) : TurnLeafBase(std::move(context)) {}

void UIEventAction::OnEnter() {
    _complete = false;
    auto* context = GetContext<Context>();
    _eventData = context->eventData;
    _unit = context->unit;
    auto done = CompletionForThisStart();
    if (auto* unit = _unit.Get())
        unit->StartAnimation(_eventData, done);
    else
        done();
}

std::int32_t CharacterEventEndAction::OnExecute() {
    return InGameState::instance().isPause ? BTRunningStatus::EXECUTING : BTRunningStatus::FINISHED;
}

// With a limit of 5, turn 4 ends in TURNEND and turn 5 in END.
void CharacterEventEndAction::OnExit(std::int32_t runningStatus) {
    (void)runningStatus;
    auto& state = InGameState::instance();
    state.StatusChange(state.currentTurn == state.TurnLimit() ? InGameState::InGameStatus::END
                                                              : InGameState::InGameStatus::TURNEND);
}

std::int32_t PrepareEndAction::OnExecute() {
    return InGameState::instance().isPause ? BTRunningStatus::EXECUTING : BTRunningStatus::FINISHED;
}
