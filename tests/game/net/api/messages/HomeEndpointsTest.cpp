#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "app/storage/ZelvinSaveData.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/SettingRequest.h"
#include "net/api/messages/UserPresentRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace {

using Json = nlohmann::ordered_json;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

// The home screen's endpoints against the dev server's per-player state, through the real
// request classes.
class HomeEndpointsTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        api.SetServerTime(std::string("2031-01-02 03:04:05"));
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({"テスト", "山田", "花子"});
        ASSERT_TRUE(Wait(*entry));
        auto login = Manager().CreateSessionCreateRequest().Value();
        ASSERT_TRUE(Wait(*login));
        playerId = ZelvinSaveData::Data().playerID;
    }

    // True on a good answer; `error` keeps the result of a bad one.
    template <class Request>
    bool Wait(Request& request) {
        bool good = false, done = false;
        request.Send([&](const auto&) { good = done = true; },
                     [&](IAPIRequest&, const APIErrorResponseData& e) {
                         done = true;
                         error = e.result;
                     });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return good;
    }

    std::vector<int> Find(std::vector<int> kinds, std::string order = "DESC") {
        auto request = Manager().CreateRequest<API::UserPresentRequest>().Value();
        request->SetData({std::move(kinds), std::move(order)});
        EXPECT_TRUE(Wait(*request));
        std::vector<int> ids;
        if (request->Response() && request->Response()->User)
            for (const auto& present : request->Response()->User->Present)
                ids.push_back(present->id);
        return ids;
    }

    void AddPresent(int id, int kind, int asset, int reference, int number, std::string createdAt) {
        api.EditHome(playerId, [&](Tools::DevHomeState& home) {
            home.AddPresent({{"id", id},
                             {"kindId", kind},
                             {"reasonId", 1},
                             {"assetId", asset},
                             {"referenceId", reference},
                             {"assetNumber", number},
                             {"jsonMessage", "{}"},
                             {"expiredAt", "2031-02-01 00:00:00"},
                             {"createdAt", createdAt}});
        });
    }

    std::string playerId;
    int error = 0;
};

TEST_F(HomeEndpointsTest, TheNoticeCarriesTheBadgeBannersAndTheCountOfWaitingPresents) {
    AddPresent(1, 10, 4, 1, 1, "2031-01-01 00:00:00");
    AddPresent(2, 11, 4, 1, 1, "2031-01-01 00:00:01");
    api.EditHome(playerId, [](Tools::DevHomeState& home) {
        home.badge = {{"friendReceivingCount", 3}, {"hasProductSale", true}};
        home.banners.push_back(
            {{"id", 7}, {"imageUrl", "https://cdn.example.org/7.png"}, {"transition", "shop"}});
    });
    auto request = Manager().CreateRequest<API::HomeNoticeRequest>().Value();
    ASSERT_TRUE(Wait(*request));
    const auto& notice = *request->Response();
    ASSERT_TRUE(notice.Badge && notice.Badge->size() == 1);
    EXPECT_EQ(notice.Badge->front().presentCount, 2);
    EXPECT_EQ(notice.Badge->front().friendReceivingCount, 3);
    EXPECT_TRUE(notice.Badge->front().hasProductSale);
    ASSERT_EQ(notice.Banner.size(), 1u);
    EXPECT_EQ(notice.Banner[0].transition, "shop");
}

TEST_F(HomeEndpointsTest, PresentsAreListedByKindInEitherOrderAndLeaveTheBoxWhenReceived) {
    AddPresent(1, 10, 4, 1, 1, "2031-01-01 00:00:00");
    AddPresent(2, 11, 4, 2, 1, "2031-01-01 00:00:02");
    AddPresent(3, 20, 4, 3, 1, "2031-01-01 00:00:01");
    EXPECT_EQ(Find({10, 11, 20}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Find({10, 11, 20}, "ASC"), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Find({11}), (std::vector<int>{2}));

    auto receive = Manager().CreateRequest<API::PresentReceiveRequesst>().Value();
    receive->SetData({{2, 99}});
    ASSERT_TRUE(Wait(*receive));
    ASSERT_TRUE(receive->Response()->Reward);
    ASSERT_EQ(receive->Response()->Reward->size(), 1u);
    EXPECT_EQ(receive->Response()->Reward->front().referenceId, 2);
    EXPECT_EQ(Find({10, 11, 20}), (std::vector<int>{3, 1}));
    // The history lists what was received, with the time it was.
    auto history = Manager().CreateRequest<API::UserPresentRequest>().Value();
    history->SetData({{1}, "DESC"});
    ASSERT_TRUE(Wait(*history));
    ASSERT_EQ(history->Response()->User->Present.size(), 1u);
    EXPECT_EQ(history->Response()->User->Present[0]->id, 2);
    EXPECT_EQ(history->Response()->User->Present[0]->receivedAt.value_or(""), "2031-01-02 03:04:05");
}

TEST_F(HomeEndpointsTest, ABundleIsHandedOverAsItsContentsAndLimitedItemsStay) {
    AddPresent(1, 10, 16, 500, 1, "2031-01-01 00:00:00");
    AddPresent(2, 10, 4, 9, 1, "2031-01-01 00:00:00");
    api.EditHome(playerId, [](Tools::DevHomeState& home) {
        home.bundles[500] = {{{"assetId", 4}, {"referenceId", 1}, {"assetNumber", 2}},
                             {{"assetId", 5}, {"referenceId", 3}, {"assetNumber", 1}},
                             {{"assetId", 3}, {"referenceId", 305}, {"assetNumber", 100}}};
        home.atLimit.insert({4, 9});
    });
    auto receive = Manager().CreateRequest<API::PresentReceiveRequesst>().Value();
    receive->SetData({{1, 2}});
    ASSERT_TRUE(Wait(*receive));
    ASSERT_EQ(receive->Response()->Reward->size(), 3u);
    EXPECT_EQ((*receive->Response()->Reward)[2].assetNumber, 100);
    EXPECT_EQ(Find({10}), (std::vector<int>{2}));
}

TEST_F(HomeEndpointsTest, SettingsPersistAndOutOfRangeValuesAreRefused) {
    struct Case {
        int masterId, value;
        bool good;
    } cases[] = {{1, 0, true},  {4, 45, true}, {7, 1, true},  {4, 101, false},
                 {1, 2, false}, {8, 1, false}, {0, 0, false}, {6, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.masterId) + " " + std::to_string(c.value));
        auto request = Manager().CreateRequest<API::SettingRequest>().Value();
        request->SetData({c.masterId, c.value});
        EXPECT_EQ(Wait(*request), c.good);
        if (!c.good) {
            EXPECT_EQ(error, 10400);
        }
    }
    auto home = api.Home(playerId);
    EXPECT_EQ(home.settings, (std::map<int, int>{{1, 0}, {4, 45}, {7, 1}}));

    auto request = Manager().CreateRequest<API::SettingRequest>().Value();
    request->SetData({5, 30});
    ASSERT_TRUE(Wait(*request));
    ASSERT_TRUE(request->Response()->User);
    EXPECT_EQ(request->Response()->User->Setting.size(), 4u);
}

}  // namespace
