/*
 * Plays a turn of a daily quest; everything but the endpoint name comes from GamePlay.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/GamePlay.h"

namespace API::Game {

class GameDailyPlay final : public GamePlay {
public:
    GameDailyPlay();
    ~GameDailyPlay() override;

    // Hides GamePlay's constant of the same name but does not replace it in GamePlay's own
    // methods.
    static constexpr std::string_view API_NAME = "quest/daily/play";

    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Game
