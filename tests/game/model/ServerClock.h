#pragma once

#include "Time/Clock.h"
#include "model/DateTimeUtil.h"
#include "net/api/GameDateTime.h"

namespace ModelTest {

// Fixes the engine clock and the server clock at one moment.
inline void SetServerNow(Engine::DateTime now) {
    Engine::Clock::SetNow(now);
    Zelvin::Game::GameDateTime::Reset(now);
}

// Back to the real clocks and no cached daily reset.
inline void ResetServerClock() {
    Zelvin::Game::GameDateTime::SetInstance(nullptr);
    Engine::Clock::Reset();
    Utils::DateTimeUtil::Reset();
}

}  // namespace ModelTest
