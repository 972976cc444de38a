#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace Platform::Payment {

// Delivers an SDK's answers on later frames, from an engine frame hook, so that no answer ever
// runs inside the call that asked for it. Answers still waiting when the queue goes are dropped.
class AnswerQueue {
public:
    using Answer = std::function<void()>;

    AnswerQueue();
    ~AnswerQueue();
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    // Runs `answer` at the start of the `frames`-th frame from now (at least the next one).
    // Answers due on one frame run in the order they were posted; one posted by an answer waits
    // for a later frame.
    void Post(Answer answer, int frames = 1);
    [[nodiscard]] std::size_t Pending() const;

    struct State;

private:
    std::shared_ptr<State> _state;
    int _hook = 0;
};

}  // namespace Platform::Payment
