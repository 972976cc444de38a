#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "ApiTestSupport.h"
#include "model/User.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace ApiTest {

// The dev server's game endpoints as the screens use them: a player registered and logged in on
// this device, and each good answer's User merged into the User held since login.
class HeldUserTest : public ApiLoopbackTest {
protected:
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
            [&](Zelvin::Networking::API::IAPIRequest&,
                const Zelvin::Networking::API::APIErrorResponseData& error) {
                ADD_FAILURE() << "login refused: " << error.result << " " << error.message();
                done = true;
            });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_TRUE(held);
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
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

    // A rehearsal team plays only with all five slots held: the server's rehearsal team 1 gets two
    // more level 1 cards of master 1001 (108 in each stat) in its empty slots 4 and 5.
    void FillRehearsalTeam() {
        api.EditGameState(playerId, [](Tools::DevGameState& state) {
            auto& cards = state.user["Card"];
            int next = 1;
            for (const auto& card : cards)
                next = std::max(next, card.value("id", 0) + 1);
            for (auto& deck : state.user["Deck"]) {
                if (deck.value("masterId", 0) != 2 || deck.value("deckNo", 0) != 1) continue;
                for (const char* slot : {"userCardId4", "userCardId5"}) {
                    if (deck.value(slot, 0) != 0) continue;
                    cards.push_back({{"id", next},
                                     {"masterId", 1001},
                                     {"experience", 0},
                                     {"talent", 0},
                                     {"flagProtection", 0},
                                     {"flagPotential", 0},
                                     {"deletedAt", ""},
                                     {"createdAt", "2026-01-01 05:00:00"}});
                    deck[slot] = next++;
                }
            }
        });
    }

    std::shared_ptr<::User> held;
    std::string playerId;
};

}  // namespace ApiTest
