/*
 * Reads the condition text of challenge steps and picks or orders steps by their state. For time
 * windows, WindowHolds calls WindowOf, which splits the text and has TimeOfDayOf read each half
 * through WholeNumber; a failure at any level comes back as an empty optional. The list functions
 * take the steps by value and sort that copy, and they learn a step's state through the caller's
 * callback, so progress is not stored in the record.
 */
#include "masterdata/records/DTOChallengeSetting.h"

#include <algorithm>
#include <charconv>

namespace DTO {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "12a", and values too large for an int count as no number, as
    // does an empty text.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "H:M" with 0 <= M <= 59; an hour above 23 stands for the last second of the day.
std::optional<Engine::TimeSpan> TimeOfDayOf(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> hours = WholeNumber(text.substr(0, colon));
    const std::optional<int> minutes = WholeNumber(text.substr(colon + 1));
    // from_chars accepts a minus sign, so negative parts are turned away here. Minutes are checked
    // before the hour is capped: "24:30" becomes 23:59:59, but "24:75" gives nothing.
    if (!hours || !minutes || *hours < 0 || *minutes < 0 || *minutes > 59) {
        return std::nullopt;
    }
    if (*hours > 23) {
        return Engine::TimeSpan(23, 59, 59);
    }
    return Engine::TimeSpan(*hours, *minutes, 0);
}

int ConditionNumber(const std::string& condition) {
    return WholeNumber(condition).value_or(0);
}

}  // namespace

std::optional<DTOChallengeSetting::DayWindow> DTOChallengeSetting::WindowOf(std::string_view condition) {
    const std::size_t dash = condition.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<Engine::TimeSpan> start = TimeOfDayOf(condition.substr(0, dash));
    const std::optional<Engine::TimeSpan> end = TimeOfDayOf(condition.substr(dash + 1));
    if (!start || !end) {
        return std::nullopt;
    }
    return DayWindow{*start, *end};
}

bool DTOChallengeSetting::WindowHolds(Engine::DateTime gameNow) const {
    const std::optional<DayWindow> window = WindowOf(condition);
    if (!window) {
        return false;
    }
    const Engine::TimeSpan now = gameNow.TimeOfDay();
    // With "10:00-12:00", 12:00:00 is still inside and 12:00:01 is outside.
    return now >= window->start && now <= window->end;
}

std::vector<DTOChallengeSetting> DTOChallengeSetting::OrderForList(
    std::vector<DTOChallengeSetting> steps, const std::function<State(const DTOChallengeSetting&)>& stateOf) {
    // The id order set here survives the sort by state below because that sort is stable.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const DTOChallengeSetting& a, const DTOChallengeSetting& b) { return a.id < b.id; });
    std::vector<State> states;
    std::vector<std::size_t> order(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Each state is asked for once and kept at its step's index, so the sort below moves
        // indices and leaves steps and states aligned.
        states.push_back(stateOf(steps[i]));
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // The declaration order of State is the list order. Steps 1 received, 2 ready and 3 ready
        // come out as 2, 3, 1.
        return static_cast<int>(states[a]) < static_cast<int>(states[b]);
    });
    std::vector<DTOChallengeSetting> ordered;
    ordered.reserve(steps.size());
    for (std::size_t i : order) {
        ordered.push_back(std::move(steps[i]));
    }
    return ordered;
}

std::optional<DTOChallengeSetting> DTOChallengeSetting::ShownStep(
    std::vector<DTOChallengeSetting> steps, const std::function<State(const DTOChallengeSetting&)>& stateOf) {
    std::stable_sort(steps.begin(), steps.end(),
                     [](const DTOChallengeSetting& a, const DTOChallengeSetting& b) {
                         // Compared as numbers, "9" comes before "10", which text order would
                         // reverse.
                         const int ca = ConditionNumber(a.condition);
                         const int cb = ConditionNumber(b.condition);
                         return ca != cb ? ca < cb : a.value < b.value;
                     });
    const DTOChallengeSetting* inProgress = nullptr;
    const DTOChallengeSetting* received = nullptr;
    for (const DTOChallengeSetting& step : steps) {
        switch (stateOf(step)) {
            case State::Ready:
                return step;
            case State::InProgress:
                // The first step in progress is kept, while the received case overwrites its
                // pointer each time and so ends on the last one.
                if (!inProgress) {
                    inProgress = &step;
                }
                break;
            case State::Received:
                received = &step;
                break;
        }
    }
    if (inProgress) {
        // The pointers refer into the local steps, so the result is copied out before they go
        // away.
        return *inProgress;
    }
    if (received) {
        return *received;
    }
    return std::nullopt;
}

std::int32_t DTOChallengeSetting::BeginnerCurrentStep(
    const std::vector<DTOChallengeSetting>& steps,
    const std::function<bool(const DTOChallengeSetting&)>& received) {
    std::int32_t lastReceived = 0;
    std::int32_t lastStep = 0;
    for (const DTOChallengeSetting& step : steps) {
        // Taking the highest ids makes the result independent of the order of the rows.
        lastStep = std::max(lastStep, step.id);
        if (received(step)) {
            lastReceived = std::max(lastReceived, step.id);
        }
    }
    if (lastReceived == 0) {
        return 1;
    }
    // With steps 1 to 3, receiving up to 2 gives 3, and receiving 3 stays at 3. A gap is not
    // looked for: with 1 and 3 received out of 5, the result is 4.
    return lastReceived >= lastStep ? lastReceived : lastReceived + 1;
}

}  // namespace DTO
