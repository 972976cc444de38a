#pragma once

#include <cstdint>
#include <string_view>

#include "Base/Result.h"
#include "Time/DateTime.h"
#include "Time/TimeSpan.h"
#include "app/Singleton.h"

namespace Zelvin::Game {

// The game's "now": the server's wall clock as last reported, carried forward by the device's
// monotonic clock, so a change of the device's clock or time zone after an answer does not move
// it. Before any report it is the device's local time.
class GameDateTime : public Util::Singleton<GameDateTime> {
public:
    static constexpr std::string_view FORMAT = "yyyy-MM-dd HH:mm:ss";

    // The server's time now, without time zone.
    static Engine::DateTime Now();
    // Device local time minus Now: zero before any report.
    static Engine::TimeSpan diff();

    // From the answer time text in exactly "yyyy-MM-dd HH:mm:ss". An unreadable text changes
    // nothing and is returned as an error.
    static Engine::Status Reset(std::string_view dateTimeText);
    // Seconds since 1970-01-01 00:00:00 UTC, taken in local time.
    static void Reset(std::uint64_t timestamp);
    static void Reset(Engine::DateTime dateTime);

private:
    friend class Util::Singleton<GameDateTime>;
    GameDateTime() = default;

    bool _isSet = false;
    // The server's reading at the last report, and the monotonic clock then.
    Engine::DateTime _serverTime;
    double _monotonicAtReset = 0.0;
};

}  // namespace Zelvin::Game
