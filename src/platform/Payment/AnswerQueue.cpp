#include "Payment/AnswerQueue.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Core/Application.h"

namespace Platform::Payment {

struct AnswerQueue::State {
    struct Item {
        std::uint64_t due;
        Answer answer;
    };
    std::uint64_t tick = 0;
    std::vector<Item> items;

    void Step() {
        ++tick;
        std::vector<Item> due;
        auto split = std::stable_partition(items.begin(), items.end(),
                                           [this](const Item& item) { return item.due > tick; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(items.end()));
        items.erase(split, items.end());
        for (auto& item : due) {
            Answer answer = std::move(item.answer);
            if (answer) answer();
        }
    }
};

AnswerQueue::AnswerQueue() : _state(std::make_shared<State>()) {
    std::weak_ptr<State> weak = _state;
    _hook = Engine::Application::AddFrameHook(Engine::FramePhase::Input, [weak] {
        // Held for the whole step: an answer may drop the queue that delivers it.
        if (auto state = weak.lock()) state->Step();
    });
}

AnswerQueue::~AnswerQueue() {
    Engine::Application::RemoveFrameHook(_hook);
}

void AnswerQueue::Post(Answer answer, int frames) {
    _state->items.push_back(
        {_state->tick + static_cast<std::uint64_t>(std::max(frames, 1)), std::move(answer)});
}

std::size_t AnswerQueue::Pending() const {
    return _state->items.size();
}

}  // namespace Platform::Payment
