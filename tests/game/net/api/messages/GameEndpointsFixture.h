#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "HeldUserTest.h"
#include "model/User.h"

namespace ApiTest {

using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

constexpr const char* NOW = "2026-03-01 12:00:00";

// The game endpoints of the dev server against the dev content, each answer's User merged into
// the User the client holds since login, as the screens do.
class GameEndpointsTest : public HeldUserTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(std::string(CONTENT_MASTER)).Ok());
        ASSERT_TRUE(api.LoadApiContent(std::string(CONTENT_API)).Ok());
        api.SetServerTime(std::string(NOW));
        ASSERT_TRUE(api.SetNewPlayerState("wellStocked").Ok());
        Join("主人公");
    }

    // Plays on as another stored player: its id and key in the save data, read by a fresh API
    // manager, then a login.
    void SwitchTo(const std::pair<std::string, std::string>& account) {
        Zelvin::Game::ZelvinSaveData::Data().playerID = account.first;
        Zelvin::Game::ZelvinSaveData::Data().commonKey = account.second;
        Zelvin::Game::APIManager::Reset();
        Manager().SetBaseURL(server.BaseUrl() + "/api");
        Manager().AddEventHandler(&handler);
        LogIn();
    }
    [[nodiscard]] static std::pair<std::string, std::string> Account() {
        const auto& save = Zelvin::Game::ZelvinSaveData::Data();
        return {save.playerID, save.commonKey};
    }

    // The server's User of the caller.
    [[nodiscard]] nlohmann::ordered_json ServerUser() const {
        return api.FindGameState(playerId).value_or(Tools::DevGameState{}).user;
    }
    [[nodiscard]] const User::UserItem* HeldItem(int masterId) const {
        for (const auto& item : held->Item)
            if (item && item->masterId == masterId) return item.get();
        return nullptr;
    }
};

}  // namespace ApiTest
