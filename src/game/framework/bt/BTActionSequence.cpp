/*
 * Keeps one index into the children: Evaluate picks the child to start, OnExecute ticks it and
 * moves the index on, and OnReady and OnFinish set it to -1. A tick at -1 finishes at once without
 * running a child, so after a reset Evaluate has to succeed before OnExecute can do any work.
 */
#include "framework/bt/BTActionSequence.h"

BTActionSequence::BTActionSequence(std::shared_ptr<BTActionContext> context)
    : BTAction(DEFAULT_CHILD_COUNT, std::move(context)) {}

bool BTActionSequence::Evaluate() {
    int index = IsIndexValid(currentSelectedIndex) ? currentSelectedIndex : 0;
    if (!IsIndexValid(index)) return false;
    auto* child = GetChild<BTAction>(index);
    if (!child || !child->Evaluate()) return false;
    currentSelectedIndex = index;
    return true;
}

std::int32_t BTActionSequence::OnExecute() {
    auto* child = GetChild<BTAction>(currentSelectedIndex);
    if (!child) {
        currentSelectedIndex = -1;
        return BTRunningStatus::FINISHED;
    }
    std::int32_t childStatus = child->Update();
    if (!BTRunningStatus::IsFinished(childStatus)) return childStatus;
    // With three children, index 2 steps to 3, which is no longer valid, so the sequence ends and
    // the index goes back to -1.
    ++currentSelectedIndex;
    if (IsIndexValid(currentSelectedIndex)) return BTRunningStatus::EXECUTING;
    currentSelectedIndex = -1;
    return BTRunningStatus::FINISHED;
}

void BTActionSequence::OnReady() {
    ReadyChildren();
    status = BTRunningStatus::READY;
    currentSelectedIndex = -1;
}

void BTActionSequence::OnFinish() {
    ReadyChildren();
    status = BTRunningStatus::FINISHED;
    currentSelectedIndex = -1;
}
