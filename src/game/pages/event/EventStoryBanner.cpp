/*
 * Runs the banner's countdown: Initialize stores the time left, and Update takes off a second at
 * each tick and rewrites the text.
 */
#include "pages/event/EventStoryBanner.h"

#include <utility>

#include "Text/Format.h"
#include "Time/Time.h"
#include "UI/Text.h"

namespace Page::Event {

void EventStoryBanner::Initialize(Engine::TimeSpan remainingTime, std::function<void()> callback) {
    _remainingTime = remainingTime;
    time = 0.0f;
    if (callback) callback();
}

std::string EventStoryBanner::RemainingText(Engine::TimeSpan remaining) {
    if (remaining.Days() >= 2) return Engine::Format("あと{0}日", remaining.Days());
    // Whole hours, days included: one to two days left read as 24 to 47 hours.
    const std::int64_t minutes =
        remaining.Ticks() > 0 ? remaining.Ticks() / Engine::TimeSpan::TicksPerMinute : 0;
    // For 1 day, 3 hours and 5 minutes the total is 1625 minutes, which gives 27 hours and 5
    // minutes: "あと27:05".
    const int hours = static_cast<int>(minutes / 60);
    return Engine::Format("あと{0:D2}:{1:D2}", hours, static_cast<int>(minutes % 60));
}

void EventStoryBanner::Update() {
    // `time` holds the seconds until the next tick; starting from 0, it lets the first Update tick
    // at once.
    time -= Engine::Time::DeltaTime();
    if (time > 0.0f) return;
    time = ts;
    _remainingTime = _remainingTime - Engine::TimeSpan::FromSeconds(ts);
    if (auto* text = _remainingText.Get()) text->SetText(RemainingText(_remainingTime));
}

}  // namespace Page::Event
