/*
 * Sends each row of Catalogue to the loopback dev server and compares both directions with the
 * row's text. SetUp registers and logs in a player, RoundTrip serves the row's payload and sends
 * the typed request, and InModelForm adds to the expected answer the defaults that the model
 * records write. The test parameter switches encryption. Separate tests compare the server's
 * endpoint list with the catalogue, and check records read from incomplete answers and posts with
 * unset members.
 */
#include "CatalogueTest.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "model/Battle.h"
#include "model/Friend.h"
#include "model/PotentialD.h"
#include "model/Present.h"
#include "model/Reward.h"
#include "model/User.h"
#include "net/api/messages/BattleMainPlay.h"
#include "net/api/messages/CardTalentByCardRequest.h"
#include "net/api/messages/ChallengeReceive.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "net/api/messages/FriendRequest.h"
#include "net/api/messages/GachaDraw.h"
#include "net/api/messages/GamePlay.h"
#include "net/api/messages/GamePrepare.h"
#include "net/api/messages/GetInformation.h"
#include "net/api/messages/HomeNoticeRequest.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/PatrolViewRequest.h"
#include "net/api/messages/PresentReceiveRequesst.h"
#include "net/api/messages/ProfileEdit.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "ui/Popup.h"

namespace CatalogueTests {

// Player state with event rows that carry no event id yet.
inline constexpr const char* EVENT_ROWS =
    R"({"Quest":{"Event":{"Stage":[{"masterId":1}],"Talk":[{"masterId":2}]}},
  "Battle":{"Event":{"Raid":[{"masterId":3}],"Stage":[{"masterId":4}],"Reward":[{"masterId":5}]}}})";

// nlohmann::json keeps object keys sorted, so reparsing removes differences in member order, while
// the order of array elements still counts.
inline nlohmann::json Sorted(const Engine::Json& json) {
    return nlohmann::json::parse(json.dump());
}

// A player-model record as the model writes it back: every member, defaults included.
template <class T>
Engine::Json ModelForm(const Engine::Json& json) {
    // A member may hold one record or a list of them; a list is converted row by row and stays a
    // list.
    if (json.is_array()) {
        Engine::Json rows = Engine::Json::array();
        for (const auto& row : json)
            rows.push_back(ModelForm<T>(row));
        return rows;
    }
    // User has its own reader, which can fail, and writes itself as text that must be parsed
    // again. The other models go through the JSON library's conversions.
    if constexpr (std::is_same_v<T, ::User>) {
        auto user = ::User::FromJsonValue(json);
        EXPECT_TRUE(user.Ok());
        // After a failed read the input goes back unchanged, so Value() is not touched; the
        // expectation above has already failed the test.
        return user.Ok() ? Engine::Json::parse(user.Value()->ToJson()) : json;
    } else {
        return Engine::Json(json.get<T>());
    }
}

// The server's answer with its player-model members in the model's form.
inline Engine::Json InModelForm(Engine::Json payload, const std::string& endpoint) {
    // The endpoint decides what "Reward" holds, since presents use the same key for another
    // record. Members without an entry here, such as "Ranking", are compared as the row wrote
    // them, so a row must spell out everything their records write back.
    const std::map<std::string, std::function<Engine::Json(const Engine::Json&)>> forms = {
        {"User", ModelForm<::User>},
        {"Reward", endpoint == ::API::PresentReceiveRequesst::API_NAME ? ModelForm<::Logic::Present>
                                                                       : ModelForm<::Logic::Reward>},
        {"Battle", ModelForm<::Logic::Battle>},
        {"Friend", ModelForm<::Logic::Friend>},
        {"Potential", ModelForm<::Logic::PotentialD>},
        {"Badge", ModelForm<::User::UserBadge>},
    };
    // The check matters because indexing an absent key would add it to the expected answer.
    for (const auto& [key, form] : forms)
        if (payload.contains(key)) payload[key] = form(payload[key]);
    return payload;
}

const std::vector<CatalogueRow>& Catalogue() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<CatalogueRow> rows = [] {
        std::vector<CatalogueRow> all;
        for (auto part : {CatalogueRows1, CatalogueRows2, CatalogueRows3}) {
            auto rows = part();
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return rows;
}

void CatalogueTest::SetUp() {
    ApiLoopbackTest::SetUp();
    AppliAPIManager::Reset();
    // Set before the first request, so registration and login already run in the mode under test.
    Manager().SetDoEncrypt(GetParam());
    auto entry = AppliAPIManager::CreateRegisterRequest().Value();
    entry->SetData({"カタログ", "", ""});
    bool registered = false;
    entry->Send([&](const auto&) { registered = true; }, nullptr);
    // The answer arrives through a callback while StepUntil runs. No error handler is given, so a
    // refused registration shows as the flag staying false, and the assertion stops SetUp before
    // the login.
    ASSERT_TRUE(StepUntil([&] { return registered; }));
    auto login = AppliAPIManager::CreateSessionCreateRequest();
    ASSERT_TRUE(login.Ok());
    bool loggedIn = false;
    login.Value()->Send([&](const auto&) { loggedIn = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loggedIn; }));
    // Read after the login; RoundTrip expects this id in the header of each request that is not
    // NoPlayer.
    playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
}

void CatalogueTest::TearDown() {
    AppliAPIManager::Reset();
    Popup::ResetOpenList();
    ApiLoopbackTest::TearDown();
}

// A failed ASSERT leaves only this function, so the loop over the catalogue goes on with the next
// row, and the trace names the endpoint that failed.
void CatalogueTest::RoundTrip(const CatalogueRow& row) {
    SCOPED_TRACE(row.endpoint);
    std::shared_ptr<IAPIRequest> request = row.make->Create();
    ASSERT_TRUE(request) << "the creator made no request";
    EXPECT_EQ(row.make->ApiName(*request), row.endpoint);
    if (!row.noBody) row.make->SetData(*request);
    // Only the plain run can compare the request's bytes as text. The post is wrapped in "d":
    // eventId 472 gives {"d":{"eventId":472}}.
    if (!GetParam()) {
        const auto& data = request->data();
        EXPECT_EQ(std::string(data.begin(), data.end()),
                  row.noBody ? "" : R"({"d":)" + row.expectedPost + "}");
    }
    Engine::Json payload = Engine::Json::parse(row.payload);
    const bool stamps = payload.contains("User") && Engine::Json::parse(row.expectedPost).contains("eventId");
    // The event rows go in before the payload is served, so the client has something to stamp. The
    // User's other members stay.
    if (stamps) {
        const Engine::Json rows = Engine::Json::parse(EVENT_ROWS);
        for (const auto& [key, value] : rows.items())
            payload["User"][key] = value;
    }
    api.SetExactPayload(row.endpoint, payload.dump());
    // Without this the calls made during SetUp or by the previous row would break the count of one
    // below.
    api.ClearCalls();
    std::optional<Engine::Json> heard;
    int errors = 0;
    row.make->Send(
        *request, [&heard](Engine::Json response) { heard = std::move(response); },
        [&errors](IAPIRequest&, const APIErrorResponseData&) { ++errors; });
    // An error also ends the wait, so a refused row fails at once on the missing answer below.
    ASSERT_TRUE(StepUntil([&] { return heard || errors > 0; }));
    // Withdrawn before the next assertion can return, so an error answer leaves no override
    // behind.
    api.SetExactPayload(row.endpoint, std::nullopt);
    ASSERT_TRUE(heard) << "no good answer";

    auto calls = api.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].endpoint, row.endpoint);
    EXPECT_EQ(calls[0].encrypted, GetParam());
    EXPECT_EQ(calls[0].playerIdHeader, row.kind == Kind::NoPlayer ? "" : playerId);
    // A request without a body still reads as an empty object on the server, so the raw body is
    // checked separately.
    EXPECT_EQ(calls[0].post, row.noBody ? "{}" : row.expectedPost);
    if (row.noBody) {
        EXPECT_TRUE(calls[0].rawBody.empty());
    }

    // Written back, the record holds exactly what the server sent, stamped by its hook.
    Engine::Json expected = payload;
    if (stamps && row.hook != Hook::None) {
        const int eventId = Engine::Json::parse(row.expectedPost)["eventId"].get<int>();
        auto& user = expected["User"];
        // Quest rows are stamped for QuestAndBattle only, while the Battle lists below are stamped
        // for both hooks. With eventId 435 and QuestAndBattle, all five lists get 435.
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

// All rows share one fixture, so registration and login happen once per encryption mode.
TEST_P(CatalogueTest, EveryEndpointRoundTripsThroughTheDevServer) {
    for (const auto& row : Catalogue())
        RoundTrip(row);
}

INSTANTIATE_TEST_SUITE_P(Encryption, CatalogueTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Encrypted" : "Plain"; });

TEST(CatalogueKindsTest, TheDevServerAnswersEveryEndpointWithTheKindTheClientCreates) {
    // These three have no catalogue row and are entered by hand.
    std::map<std::string, std::string> expected = {
        {"user/entry", "Register"}, {"user/authorize", "Authorize"}, {"user/login", "Login"}};
    // Direct rows count as Session, because that kind differs only in how the client creates the
    // request. Assigning by name folds a repeated endpoint into one entry.
    for (const auto& row : Catalogue())
        expected[row.endpoint] = row.kind == Kind::NoPlayer ? "NoPlayer" : "Session";
    std::map<std::string, std::string> served;
    for (const auto& [name, kind] : Tools::GameApi::EndpointKinds()) {
        EXPECT_TRUE(served.emplace(name, kind).second) << name << " registered twice";
    }
    EXPECT_EQ(served, expected);
    // 83 rows name 82 different endpoints, and the three entered by hand make 85.
    EXPECT_EQ(served.size(), 85u);
    // Two classes name "story/love/read".
    EXPECT_EQ(Catalogue().size() + 3, 86u);
}

}  // namespace CatalogueTests

namespace {

using namespace CatalogueTests;

// Answers that lack a member: the lists the records create empty come back empty, every other
// list or nested record comes back none.
TEST(CatalogueRecordsTest, MissingListsAreEmptyOrNoneAsTheRecordsDeclare) {
    auto read = [](const char* text, auto& record) { Engine::Json::parse(text).get_to(record); };

    API::Game::GamePrepareResponse prepare;
    read(R"({"Game":[{"isResumed":true}]})", prepare);
    ASSERT_EQ(prepare.Game.size(), 1u);
    EXPECT_TRUE(prepare.Game[0].turnList.empty());
    EXPECT_TRUE(prepare.Game[0].partnerList.empty());
    EXPECT_FALSE(prepare.User);
    EXPECT_FALSE(prepare.Notice);

    API::HomeNoticeResponse home;
    read("{}", home);
    EXPECT_TRUE(home.Banner.empty());
    EXPECT_FALSE(home.Badge);

    API::Gacha::GachaDrawResponse draw;
    // The empty object inside Direction creates one element, whose own missing list can then be
    // checked.
    read(R"({"Gacha":{"Direction":[{}]}})", draw);
    EXPECT_TRUE(draw.Reward.empty());
    ASSERT_TRUE(draw.Gacha);
    EXPECT_TRUE(draw.Gacha->Direction.at(0).charaIdList.empty());

    API::BattleMainPlayResponse battle;
    read("{}", battle);
    EXPECT_FALSE(battle.Reward);
    EXPECT_FALSE(battle.Battle);

    API::ChallengeReceiveResponse challenge;
    read("{}", challenge);
    EXPECT_TRUE(challenge.Reward.empty());

    API::Event::EventStoryRankingResponse ranking;
    // Ranking is present but empty, so the optional record is filled and its list can be reached;
    // the assertion guards the dereference.
    read(R"({"Ranking":{}})", ranking);
    ASSERT_TRUE(ranking.Ranking);
    EXPECT_TRUE(ranking.Ranking->EventPoint.empty());

    API::Game::GamePlayResponse play;
    read(R"({"Game":{"Event":{}}})", play);
    ASSERT_TRUE(play.Game && play.Game->Event);
    EXPECT_TRUE(play.Game->Event->Result.empty());

    API::Game::CardList card;
    read("{}", card);
    EXPECT_FALSE(card.jewel);
    API::Game::JewelSet jewels;
    read("{}", jewels);
    EXPECT_TRUE(jewels.normalList.empty() && jewels.synchronizeList.empty() && jewels.skillList.empty());

    API::IntroductionResponse intro;
    read("{}", intro);
    EXPECT_TRUE(intro.Game.empty());
    EXPECT_TRUE(intro.Reward.empty());
    EXPECT_FALSE(intro.Gacha);
    API::Gacha::GachaInfoResponse info;
    read("{}", info);
    EXPECT_TRUE(info.Information.empty());
    API::FriendResponse friends;
    read("{}", friends);
    EXPECT_FALSE(friends.Friend);
}

// A post member the sender leaves unset goes out with its default value.
TEST(CatalogueRecordsTest, UnsetPostMembersGoOutWithTheirDefaults) {
    API::ProfileEditPost edit;
    edit.nickName = "新しい名前";
    // Comparing the dumped text also fixes the member order and shows that non-ASCII characters go
    // out unescaped.
    EXPECT_EQ(Engine::Json(edit).dump(),
              R"({"firstName":"","lastName":"","nickName":"新しい名前","introduction":""})");
    API::CardTalentPost talent;
    talent.userCardId = 5;
    talent.count = 2;
    // An unset list goes out as an empty array, not as null or a missing key.
    EXPECT_EQ(Engine::Json(talent).dump(), R"({"userCardId":5,"spendUserCardIdList":[],"count":2})");
    API::PatrolPost patrol;
    patrol.typeId = 1;
    EXPECT_EQ(Engine::Json(patrol).dump(), R"({"typeId":1,"stageId":0,"consumeNumber":0})");
}

}  // namespace
