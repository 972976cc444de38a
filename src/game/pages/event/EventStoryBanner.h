#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"
#include "Time/TimeSpan.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class Text;
}

namespace Page::Event {

// The home banner of the story event: counts down to its completion once a second. A plain
// component, not a page root: it sits inside the home page, whose root the navigator looks for.
class EventStoryBanner : public Engine::Copyable<EventStoryBanner, Zelvin::Game::ZelvinFixture> {
public:
    Engine::ObjectRef<Engine::Text> _remainingText;

    // Stores the time left and calls `callback` at once; the first tick comes on the next frame.
    void Initialize(Engine::TimeSpan remainingTime, std::function<void()> callback);

    // "あと{0}日" from two whole days on; below that the whole hours and minutes, never below zero.
    [[nodiscard]] static std::string RemainingText(Engine::TimeSpan remaining);
    [[nodiscard]] Engine::TimeSpan RemainingTime() const { return _remainingTime; }

    static constexpr auto REFS = Engine::Refs(&EventStoryBanner::_remainingText);

protected:
    void Update() override;

private:
    Engine::TimeSpan _remainingTime = Engine::TimeSpan::Zero;
    float time = 0.0f;
    static constexpr float ts = 1.0f;
};

}  // namespace Page::Event
