#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ApiTestSupport.h"
#include "model/User.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace ApiTest {

using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

constexpr const char* NOW = "2026-03-01 12:00:00";

// The game endpoints of the dev server against the dev content, each answer's User merged into
// the User the client holds since login, as the screens do.
class GameEndpointsTest : public ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        ASSERT_TRUE(api.LoadGameData(std::string(CONTENT_MASTER)).Ok());
        ASSERT_TRUE(api.LoadApiContent(std::string(CONTENT_API)).Ok());
        api.SetServerTime(std::string(NOW));
        ASSERT_TRUE(api.SetNewPlayerState("wellStocked").Ok());
        Join("主人公");
    }

    // Registers a new player on this device and logs in; the held User becomes the login's.
    void Join(const std::string& nickName) {
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({nickName, "", ""});
        bool done = false;
        entry->Send([&](const auto&) { done = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return done; }));
        LogIn();
    }
    // Logs in as the player the save data names; the held User becomes the login's.
    void LogIn() {
        bool done = false;
        Manager().CreateSessionCreateRequest().Value()->Send(
            [&](const API::SessionCreateResponse& response) {
                held = response.User;
                done = true;
            },
            [&](IAPIRequest&, const APIErrorResponseData& error) {
                ADD_FAILURE() << "login refused: " << error.result << " " << error.message();
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_TRUE(held);
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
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

    // Sends and waits; the result code (0 for a good answer). A good answer's User is merged.
    template <class Request, class Post>
    int Call(const Post& post, std::optional<typename Request::ResponseType>* heard = nullptr) {
        return SendAndWait<Request>(post, [&](const auto& response) {
            if constexpr (requires { response.User; })
                if (response.User) held->UpdateValue(response.User);
            if (heard) *heard = response;
        });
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

    std::shared_ptr<::User> held;
    std::string playerId;
};

}  // namespace ApiTest
