/*
 * Prepares a birthday event game, with post, answer and event id stamping inherited from
 * GamePrepare.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/api/JsonAPIRequest.h"
#include "net/api/messages/GamePrepare.h"

namespace API::Game {

class GameBirthdayEventPrepare final : public GamePrepare {
public:
    GameBirthdayEventPrepare();
    ~GameBirthdayEventPrepare() override;

    static constexpr std::string_view API_NAME = "quest/eventbirthday/prepare";

    // Without this override the inherited one would name GamePrepare's endpoint,
    // "quest/main/prepare".
    [[nodiscard]] std::string apiName() const override { return std::string(API_NAME); }
};

}  // namespace API::Game
