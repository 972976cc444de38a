/*
 * Plays a turn of the birthday event quest, with post, answer and event id stamping inherited from
 * GamePlay.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/GamePlay.h"

namespace API::Game {

class GameBirthdayEventPlay final : public GamePlay {
public:
    GameBirthdayEventPlay();
    ~GameBirthdayEventPlay() override;

    static constexpr std::string_view API_NAME = "quest/eventbirthday/play";

    // Needed although the body looks the same: GamePlay's version returns its own API_NAME,
    // "quest/main/play".
    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Game
