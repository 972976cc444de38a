#pragma once

// The endpoint catalogue test: the fixture and the row form, shared by the units that hold the
// rows (split so that no one unit instantiates every endpoint).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "ApiTestSupport.h"
#include "front/AppliAPIManager.h"
#include "net/api/messages/BattleEventCancel.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/BattleEventProgress.h"
#include "net/api/messages/BattleMainPlay.h"
#include "net/api/messages/BattleMainProgress.h"
#include "net/api/messages/BirthdayEventQuestCancelRequest.h"
#include "net/api/messages/BirthdayEventQuestProgressRequest.h"
#include "net/api/messages/CardByeRequest.h"
#include "net/api/messages/CardLevelUpRequest.h"
#include "net/api/messages/CardLockReqest.h"
#include "net/api/messages/CardTalentByCardRequest.h"
#include "net/api/messages/CardTalentByItemRequest.h"
#include "net/api/messages/CardView.h"
#include "net/api/messages/ChallengeAchive.h"
#include "net/api/messages/ChallengeProgress.h"
#include "net/api/messages/ChallengeReceive.h"
#include "net/api/messages/CharaNominateRequest.h"
#include "net/api/messages/CharaQuestRequest.h"
#include "net/api/messages/CharaRequest.h"
#include "net/api/messages/CharaStoryRequest.h"
#include "net/api/messages/ComicView.h"
#include "net/api/messages/DailyQuestCancelRequest.h"
#include "net/api/messages/DailyQuestProgressRequest.h"
#include "net/api/messages/DeckLabelRequest.h"
#include "net/api/messages/EditDeckNameRequest.h"
#include "net/api/messages/EditDeckRequest.h"
#include "net/api/messages/EventProgress.h"
#include "net/api/messages/EventQuestCancelRequest.h"
#include "net/api/messages/EventQuestProgressRequest.h"
#include "net/api/messages/EventStoryLoginRequest.h"
#include "net/api/messages/EventStoryOpenStoryRequest.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "net/api/messages/FrienGiftRequest.h"
#include "net/api/messages/FriendAcceptRequest.h"
#include "net/api/messages/FriendHistoryRequest.h"
#include "net/api/messages/FriendReleaseRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/FriendRequestCancelRequest.h"
#include "net/api/messages/FriendRequestRejectRequest.h"
#include "net/api/messages/FriendRequestRequest.h"
#include "net/api/messages/FriendSearchRequest.h"
#include "net/api/messages/GachaDraw.h"
#include "net/api/messages/GameBirthdayEventPlay.h"
#include "net/api/messages/GameBirthdayEventPrepare.h"
#include "net/api/messages/GameDailyPlay.h"
#include "net/api/messages/GameDailyPrepare.h"
#include "net/api/messages/GameEventPlay.h"
#include "net/api/messages/GameEventPrepare.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/GetInformation.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/LogRequest.h"
#include "net/api/messages/LoginRequest.h"
#include "net/api/messages/LoveStoryRead.h"
#include "net/api/messages/MaintenanceRequest.h"
#include "net/api/messages/MemoryView.h"
#include "net/api/messages/MovieView.h"
#include "net/api/messages/NickNameRequest.h"
#include "net/api/messages/PatrolEndRequest.h"
#include "net/api/messages/PatrolStartRequest.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "net/api/messages/PotentialDataRequest.h"
#include "net/api/messages/PotentialRequest.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/ProfileEdit.h"
#include "net/api/messages/ProfileTrophy.h"
#include "net/api/messages/ProfileView.h"
#include "net/api/messages/QuestCancelRequest.h"
#include "net/api/messages/QuestProgressRequest.h"
#include "net/api/messages/RecoveryItemRequest.h"
#include "net/api/messages/ReportDestoryRequest.h"
#include "net/api/messages/ReportSubmitRequest.h"
#include "net/api/messages/ResourceGetRequest.h"
#include "net/api/messages/ResourceVersionRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/SettingRequest.h"
#include "net/api/messages/ShopBuy.h"
#include "net/api/messages/StoryRead.h"
#include "net/api/messages/StoryView.h"
#include "net/api/messages/TicketExchange.h"
#include "net/api/messages/TimeGetRequest.h"
#include "net/api/messages/UserAuthRequest.h"
#include "net/api/messages/UserPresentRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "net/api/messages/UserResponse.h"
#include "net/api/messages/VoiceView.h"
#include "ui/Popup.h"

namespace CatalogueTests {

using Zelvin::Game::APIManager;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

// How an endpoint is created: the front's creators, or the API manager's own (the login-time
// challenge check).
enum class Kind { Session, NoPlayer, Direct };
// Which event rows of the returned player state carry the post's event id.
enum class Hook { None, QuestAndBattle, Battle };

// Player state with event rows that carry no event id yet.
inline constexpr const char* EVENT_ROWS =
    R"({"Quest":{"Event":{"Stage":[{"masterId":1}],"Talk":[{"masterId":2}]}},
  "Battle":{"Event":{"Raid":[{"masterId":3}],"Stage":[{"masterId":4}],"Reward":[{"masterId":5}]}}})";

inline nlohmann::json Sorted(const Engine::Json& json) {
    return nlohmann::json::parse(json.dump());
}

// A player-model record as the model writes it back: every member, defaults included.
template <class T>
Engine::Json ModelForm(const Engine::Json& json) {
    if (json.is_array()) {
        Engine::Json rows = Engine::Json::array();
        for (const auto& row : json)
            rows.push_back(ModelForm<T>(row));
        return rows;
    }
    if constexpr (std::is_same_v<T, ::User>) {
        auto user = ::User::FromJsonValue(json);
        EXPECT_TRUE(user.Ok());
        return user.Ok() ? Engine::Json::parse(user.Value()->ToJson()) : json;
    } else {
        return Engine::Json(json.get<T>());
    }
}

// The server's answer with its player-model members in the model's form.
inline Engine::Json InModelForm(Engine::Json payload, const std::string& endpoint) {
    const std::map<std::string, std::function<Engine::Json(const Engine::Json&)>> forms = {
        {"User", ModelForm<::User>},
        {"Reward", endpoint == ::API::PresentReceiveRequesst::API_NAME ? ModelForm<::Logic::Present>
                                                                       : ModelForm<::Logic::Reward>},
        {"Battle", ModelForm<::Logic::Battle>},
        {"Friend", ModelForm<::Logic::Friend>},
        {"Potential", ModelForm<::Logic::PotentialD>},
        {"Badge", ModelForm<::User::UserBadge>},
    };
    for (const auto& [key, form] : forms)
        if (payload.contains(key)) payload[key] = form(payload[key]);
    return payload;
}

class CatalogueTest;

struct CatalogueRow {
    std::string endpoint;
    Kind kind;
    std::function<void(CatalogueTest&, const CatalogueRow&)> run;
    bool noBody;
    std::string expectedPost;
    std::string payload;
    Hook hook;
};

class CatalogueTest : public ApiTest::ApiLoopbackTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        AppliAPIManager::Reset();
        Manager().SetDoEncrypt(GetParam());
        auto entry = AppliAPIManager::CreateRegisterRequest().Value();
        entry->SetData({"カタログ", "", ""});
        bool registered = false;
        entry->Send([&](const auto&) { registered = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return registered; }));
        auto login = AppliAPIManager::CreateSessionCreateRequest();
        ASSERT_TRUE(login.Ok());
        bool loggedIn = false;
        login.Value()->Send([&](const auto&) { loggedIn = true; }, nullptr);
        ASSERT_TRUE(StepUntil([&] { return loggedIn; }));
        playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    }
    void TearDown() override {
        AppliAPIManager::Reset();
        Popup::ResetOpenList();
        ApiLoopbackTest::TearDown();
    }

public:
    template <class T>
    static typename APIManager::Created<T> Create(Kind kind) {
        switch (kind) {
            case Kind::NoPlayer:
                return AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<T>();
            case Kind::Direct:
                return APIManager::Instance().CreateRequest<T>();
            case Kind::Session:
                break;
        }
        return AppliAPIManager::CreateRequest<T>();
    }

    // One round trip: the body the kind sends, the post the server read, and the answer as the
    // sender gets it.
    template <class T, class Post>
    void RoundTrip(const CatalogueRow& row, const Post& post) {
        SCOPED_TRACE(row.endpoint);
        auto created = Create<T>(row.kind);
        ASSERT_TRUE(created.Ok());
        auto request = created.Value();
        EXPECT_EQ(request->apiName(), row.endpoint);
        if (!row.noBody) request->SetData(post);
        if (!GetParam()) {
            const auto& data = request->data();
            EXPECT_EQ(std::string(data.begin(), data.end()),
                      row.noBody ? "" : R"({"d":)" + row.expectedPost + "}");
        }

        Engine::Json payload = Engine::Json::parse(row.payload);
        const bool stamps =
            payload.contains("User") && Engine::Json::parse(row.expectedPost).contains("eventId");
        if (stamps) {
            const Engine::Json rows = Engine::Json::parse(EVENT_ROWS);
            for (const auto& [key, value] : rows.items())
                payload["User"][key] = value;
        }
        api.SetExactPayload(row.endpoint, payload.dump());
        api.ClearCalls();
        std::optional<Engine::Json> heard;
        int errors = 0;
        request->Send([&heard](const auto& response) { heard = Engine::Json(response); },
                      [&errors](IAPIRequest&, const APIErrorResponseData&) { ++errors; });
        ASSERT_TRUE(StepUntil([&] { return heard || errors > 0; }));
        api.SetExactPayload(row.endpoint, std::nullopt);
        ASSERT_TRUE(heard) << "no good answer";

        auto calls = api.Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].endpoint, row.endpoint);
        EXPECT_EQ(calls[0].encrypted, GetParam());
        EXPECT_EQ(calls[0].playerIdHeader, row.kind == Kind::NoPlayer ? "" : playerId);
        EXPECT_EQ(calls[0].post, row.noBody ? "{}" : row.expectedPost);
        if (row.noBody) {
            EXPECT_TRUE(calls[0].rawBody.empty());
        }

        // Written back, the record holds exactly what the server sent, stamped by its hook.
        Engine::Json expected = payload;
        if (stamps && row.hook != Hook::None) {
            const int eventId = Engine::Json::parse(row.expectedPost)["eventId"].get<int>();
            auto& user = expected["User"];
            if (row.hook == Hook::QuestAndBattle) {
                for (const char* list : {"Stage", "Talk"})
                    for (auto& r : user["Quest"]["Event"][list])
                        r["eventId"] = eventId;
            }
            for (const char* list : {"Raid", "Stage", "Reward"})
                for (auto& r : user["Battle"]["Event"][list])
                    r["eventId"] = eventId;
        }
        EXPECT_EQ(Sorted(*heard), Sorted(InModelForm(expected, row.endpoint)));
    }

    std::string playerId;
};

template <class T, class Post>
CatalogueRow Row(Kind kind, Post post, bool noBody, std::string expectedPost, std::string payload,
                 Hook hook) {
    return CatalogueRow{
        std::string(T::API_NAME),
        kind,
        [post](CatalogueTest& test, const CatalogueRow& row) { test.RoundTrip<T>(row, post); },
        noBody,
        std::move(expectedPost),
        std::move(payload),
        hook};
}

}  // namespace CatalogueTests
