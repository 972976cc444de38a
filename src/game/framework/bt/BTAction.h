#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "framework/bt/BTActionContext.h"
#include "framework/bt/BTRunningStatus.h"
#include "framework/bt/BTTreeNode.h"

// A node with a status that its owner ticks with Update. Subclasses override the hooks.
class BTAction : public BTTreeNode {
public:
    BTAction(std::int32_t maxChildCount, std::shared_ptr<BTActionContext> context);

    // 1, 2, ... shared by every action; after 2147483647 it starts again at 0.
    static std::int32_t GenUniqueKey();
    // The last key handed out; for tests.
    static std::int32_t UniqueKeyCounter();
    static void SetUniqueKeyCounter(std::int32_t value);

    [[nodiscard]] std::int32_t GetHashCode() const { return _uniqueKey; }

    // Whether the node may start.
    virtual bool Evaluate() { return true; }
    virtual void OnReady() { status = BTRunningStatus::READY; }
    virtual void OnFinish() { status = BTRunningStatus::FINISHED; }
    virtual void OnEnter() {}
    // One step of work.
    virtual std::int32_t OnExecute() { return BTRunningStatus::FINISHED; }
    virtual void OnExit(std::int32_t runningStatus) { (void)runningStatus; }

    // One tick: a ready node evaluates, enters and takes its first step in the same tick; an
    // error answer ends it like FINISHED.
    std::int32_t Update();
    void Ready();
    void Finish();
    [[nodiscard]] bool IsFinished() const { return BTRunningStatus::IsFinished(status); }

    // Null without a context; a context of another type throws std::bad_cast.
    template <class T>
    [[nodiscard]] T* GetContext() const {
        if (!context) return nullptr;
        T* typed = dynamic_cast<T*>(context.get());
        if (!typed) throw std::bad_cast();
        return typed;
    }

    std::int32_t status = BTRunningStatus::READY;
    // Set between enter and exit.
    bool needExit = false;
    std::shared_ptr<BTActionContext> context;

protected:
    // Brings every child that is not ready back to ready (composites reset their subtrees).
    void ReadyChildren();

private:
    std::int32_t _uniqueKey;
};
