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

using OnError = std::function<void(IAPIRequest&, const APIErrorResponseData&)>;

// What one endpoint adds to a round trip: its request, made by the kind's creator, with the typed
// steps behind plain functions, so that the round trip itself is compiled once for every endpoint.
struct Exchange {
    std::shared_ptr<IAPIRequest> request;  // none when the creator failed
    std::string apiName;
    std::function<void()> setData;
    std::function<void(std::function<void(Engine::Json)> onAnswer, OnError onError)> send;
};

struct CatalogueRow {
    std::string endpoint;
    Kind kind;
    std::function<Exchange(Kind)> make;
    bool noBody;
    std::string expectedPost;
    std::string payload;
    Hook hook;
};

class CatalogueTest : public ApiTest::ApiLoopbackTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override;
    void TearDown() override;

    // One round trip: the body the kind sends, the post the server read, and the answer as the
    // sender gets it.
    void RoundTrip(const CatalogueRow& row);

    std::string playerId;
};

template <class T>
typename APIManager::Created<T> Create(Kind kind) {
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

// The only step of a round trip that depends on the endpoint's type.
template <class T, class Post>
Exchange MakeExchange(Kind kind, const Post& post) {
    auto created = Create<T>(kind);
    if (!created.Ok()) return {};
    std::shared_ptr<T> request = created.Value();
    return Exchange{request, request->apiName(), [request, post] { request->SetData(post); },
                    [request](std::function<void(Engine::Json)> onAnswer, OnError onError) {
                        request->Send([onAnswer = std::move(onAnswer)](
                                          const auto& response) { onAnswer(Engine::Json(response)); },
                                      std::move(onError));
                    }};
}

template <class T, class Post>
CatalogueRow Row(Kind kind, Post post, bool noBody, std::string expectedPost, std::string payload,
                 Hook hook) {
    return CatalogueRow{std::string(T::API_NAME),
                        kind,
                        [post = std::move(post)](Kind kind) { return MakeExchange<T>(kind, post); },
                        noBody,
                        std::move(expectedPost),
                        std::move(payload),
                        hook};
}

// The rows, in six parts: under the sanitizers the header alone costs a unit about 0.8 GB and each
// row some 35 to 45 MB more, so a part holds at most 14 rows to stay well under 1.5 GB.
std::vector<CatalogueRow> CatalogueRows1();
std::vector<CatalogueRow> CatalogueRows2();
std::vector<CatalogueRow> CatalogueRows3();
std::vector<CatalogueRow> CatalogueRows4();
std::vector<CatalogueRow> CatalogueRows5();
std::vector<CatalogueRow> CatalogueRows6();

}  // namespace CatalogueTests
