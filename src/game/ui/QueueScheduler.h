#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Common::Queue {

// One presentation of a series; it calls `callback` once when it has finished.
class IQueueObject {
public:
    using Callback = std::function<void()>;
    virtual ~IQueueObject() = default;
    virtual void Excute(Callback callback) = 0;
};

// Plays jobs one after another, each starting when the previous one calls back, then runs the
// final action. Jobs added while the series runs are taken in turn.
class QueueScheduler {
public:
    using Callback = std::function<void()>;

    QueueScheduler() = default;
    // Continuations point at this scheduler.
    QueueScheduler(const QueueScheduler&) = delete;
    QueueScheduler& operator=(const QueueScheduler&) = delete;

    void AddQueue(std::shared_ptr<IQueueObject> queue);
    void AddQueue(const std::vector<std::shared_ptr<IQueueObject>>& list);
    [[nodiscard]] int Count() const { return static_cast<int>(_queueList.size()); }
    // A given callback replaces the final action; none keeps the earlier one.
    void Run(Callback callback = {});
    // Only the next job (or the final action when none waits); the caller calls again to go on.
    void Next(Callback callback = {});

private:
    void Step(Callback callback, bool chain);

    std::deque<std::shared_ptr<IQueueObject>> _queueList;
    Callback _callback;
    // Continuations hold this, so a scheduler dropped mid-series stops there.
    std::shared_ptr<QueueScheduler*> _self = std::make_shared<QueueScheduler*>(this);
};

}  // namespace Common::Queue
