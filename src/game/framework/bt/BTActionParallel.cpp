/*
 * Evaluates all children at the start, then updates those that agreed on each tick until all have
 * finished. The two lists are matched to children by index, so reordering children during a run
 * would mix up their entries.
 */
#include "framework/bt/BTActionParallel.h"

BTActionParallel::BTActionParallel(std::shared_ptr<BTActionContext> context)
    : BTAction(DEFAULT_CHILD_COUNT, std::move(context)) {}

bool BTActionParallel::Evaluate() {
    InitListTo(evaluationStatus, false);
    bool any = false;
    for (int i = 0; i < GetChildCount(); ++i) {
        auto* child = GetChild<BTAction>(i);
        bool ok = child && child->Evaluate();  // every child, no short cut
        evaluationStatus[static_cast<std::size_t>(i)] = ok;
        any = any || ok;
    }
    return any;
}

std::int32_t BTActionParallel::OnExecute() {
    if (runningStatus.size() != static_cast<std::size_t>(GetChildCount())) {
        InitListTo(runningStatus, BTRunningStatus::EXECUTING);
    }
    bool allFinished = true;
    for (int i = 0; i < GetChildCount(); ++i) {
        auto index = static_cast<std::size_t>(i);
        // Children added after the start were not evaluated, so they do not run.
        if (index >= evaluationStatus.size() || !evaluationStatus[index]) continue;
        auto* child = GetChild<BTAction>(i);
        if (!child) continue;
        // Finished children are updated too; BTAction::Update then just answers FINISHED without
        // executing again.
        runningStatus[index] = child->Update();
        if (runningStatus[index] != BTRunningStatus::FINISHED) allFinished = false;
    }
    return allFinished ? BTRunningStatus::FINISHED : BTRunningStatus::EXECUTING;
}

void BTActionParallel::OnReady() {
    ReadyChildren();
    status = BTRunningStatus::READY;
}

// The children go back to ready although this node is finished, so they can be evaluated afresh on
// the next run.
void BTActionParallel::OnFinish() {
    ReadyChildren();
    status = BTRunningStatus::FINISHED;
}
