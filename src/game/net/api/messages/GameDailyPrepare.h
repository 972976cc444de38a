/*
 * Prepares a daily quest game; everything but the endpoint name comes from GamePrepare.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/GamePrepare.h"

namespace API::Game {

class GameDailyPrepare final : public GamePrepare {
public:
    GameDailyPrepare();
    ~GameDailyPrepare() override;

    // Hides GamePrepare's constant only for this class, so apiName() has to be overridden along
    // with it.
    static constexpr std::string_view API_NAME = "quest/daily/prepare";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Game
