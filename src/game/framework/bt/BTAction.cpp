/*
 * Drives a node through ready, executing and finished, one Update per tick, and hands out the keys
 * that identify nodes. Subclasses supply the hooks; status and needExit decide which of them run.
 */
#include "framework/bt/BTAction.h"

#include <limits>

namespace {
// A static inside a function is set up on first use, so actions built during static initialisation
// can already draw keys.
std::int32_t& Counter() {
    static std::int32_t sUNIQUEKEY = 0;
    return sUNIQUEKEY;
}
}  // namespace

BTAction::BTAction(std::int32_t maxChildCount, std::shared_ptr<BTActionContext> context)
    : BTTreeNode(maxChildCount), context(std::move(context)), _uniqueKey(GenUniqueKey()) {}

std::int32_t BTAction::GenUniqueKey() {
    std::int32_t& counter = Counter();
    // Tested before adding, since overflowing a signed integer is undefined.
    counter = counter == std::numeric_limits<std::int32_t>::max() ? 0 : counter + 1;
    return counter;
}

std::int32_t BTAction::UniqueKeyCounter() {
    return Counter();
}

void BTAction::SetUniqueKeyCounter(std::int32_t value) {
    Counter() = value;
}

std::int32_t BTAction::Update() {
    if (status == BTRunningStatus::READY) {
        if (!Evaluate()) {
            status = BTRunningStatus::FINISHED;
            return BTRunningStatus::FINISHED;
        }
        OnEnter();
        needExit = true;
        status = BTRunningStatus::EXECUTING;
    }
    if (status == BTRunningStatus::EXECUTING) {
        status = OnExecute();
        if (!BTRunningStatus::IsFinished(status)) return status;
        status = BTRunningStatus::FINISHED;
    } else if (status != BTRunningStatus::FINISHED) {
        return status;  // an error or an unknown value: nothing runs
    }
    // A node finished from outside while executing still has needExit set, so its next Update runs
    // OnExit once.
    if (!needExit) return BTRunningStatus::FINISHED;
    needExit = false;
    OnExit(BTRunningStatus::FINISHED);
    // Returns the field, so a caller sees READY if OnExit made the node ready again.
    return status;
}

void BTAction::Ready() {
    if (status != BTRunningStatus::READY) OnReady();
}

void BTAction::Finish() {
    OnFinish();
}

void BTAction::ReadyChildren() {
    for (int i = 0; i < GetChildCount(); ++i) {
        auto* child = GetChild<BTAction>(i);
        if (child && child->status != BTRunningStatus::READY) child->OnReady();
    }
}
