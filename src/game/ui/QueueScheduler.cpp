/*
 * Runs queued jobs in order: Step starts one and hands it a callback that, in a chained Run, calls
 * Run again until the queue is empty and the final action fires.
 */
#include "ui/QueueScheduler.h"

#include <utility>

namespace Common::Queue {

void QueueScheduler::AddQueue(std::shared_ptr<IQueueObject> queue) {
    _queueList.push_back(std::move(queue));
}

void QueueScheduler::AddQueue(const std::vector<std::shared_ptr<IQueueObject>>& list) {
    for (const auto& queue : list)
        _queueList.push_back(queue);
}

void QueueScheduler::Run(Callback callback) {
    Step(std::move(callback), true);
}

void QueueScheduler::Next(Callback callback) {
    Step(std::move(callback), false);
}

void QueueScheduler::Step(Callback callback, bool chain) {
    if (callback) _callback = std::move(callback);
    if (!_queueList.empty()) {
        auto job = std::move(_queueList.front());
        _queueList.pop_front();
        std::weak_ptr<QueueScheduler*> self = _self;
        job->Excute([self, chain] {
            if (!chain) return;
            if (auto alive = self.lock()) (*alive)->Run();
        });
        return;
    }
    // The action stays stored after it has run, so another Run on an empty queue calls it again.
    if (_callback) _callback();
}

}  // namespace Common::Queue
