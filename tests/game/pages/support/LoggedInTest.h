#pragma once

#include <memory>
#include <string>

#include "ApiTestSupport.h"
#include "app/storage/ZelvinSaveData.h"
#include "front/AppliAPIManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace PagesTest {

// A registered, logged-in player on the loopback dev server, with a fresh player record in
// LocalData; pages are driven frame by frame from here.
class LoggedInTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({"テスト", "山田", "花子"});
        ASSERT_TRUE(Wait(*entry));
        auto login = Manager().CreateSessionCreateRequest().Value();
        ASSERT_TRUE(Wait(*login));
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
        LocalData::User = std::make_shared<::User>();
        LocalData::User->tutorialAt = std::string("2031-01-01 00:00:00");
    }
    void TearDown() override {
        // Pages send through the API front, which registers itself on first use.
        AppliAPIManager::Reset();
        LocalData::User.reset();
        ApiLoopbackTest::TearDown();
    }

    // True on a good answer.
    template <class Request>
    bool Wait(Request& request) {
        bool good = false, done = false;
        request.Send([&](const auto&) { good = done = true; },
                     [&](Zelvin::Networking::API::IAPIRequest&,
                         const Zelvin::Networking::API::APIErrorResponseData&) { done = true; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return good;
    }
    // Steps until every request sent so far has been answered.
    bool Settle() {
        Step(2);
        return StepUntil([&] {
            return handler.running == 0 && Manager().RequestCount() == 0 && Manager().RunningCount() == 0;
        });
    }

    std::string playerId;
};

}  // namespace PagesTest
