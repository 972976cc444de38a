#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/ZelvinFixture.h"

namespace Page::Patrol {

// What one actor gets for one script row; each actor gets a fresh record with only its fields.
struct PatrolEventData {
    std::int32_t id = 0;
    std::int32_t charaId = 0;
    std::string charaExpression{};
    std::int32_t charaShow = 0;
    std::string charamessage{};
    std::int32_t charaPosition = 0;
    std::string message{};
    std::string bg{};
};

// An actor of the patrol scenes: plays its part of a row and calls back when its part is done.
class PatrolEventBase : public Zelvin::Game::ZelvinFixture {
public:
    using Callback = std::function<void()>;

    virtual void StartAction(const PatrolEventData& eventData, Callback callback) {
        (void)eventData;
        (void)callback;
    }
};

}  // namespace Page::Patrol
