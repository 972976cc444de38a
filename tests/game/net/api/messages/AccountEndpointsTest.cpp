/*
 * Runs the account, time, maintenance and resource endpoints against a loopback game server and
 * compares the client's state with the server's. The order follows the keys: registering stores a
 * player id and common key, logging in with them yields a session key, and that key signs requests
 * such as time/get. Later tests break one link at a time, with dropped connections, altered
 * headers, unreadable answers or failed saves, and check who hears of it. Requests progress only
 * while frames are stepped, so tests send, step until a condition holds, then look at results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "app/storage/Base64.h"
#include "app/storage/File.h"
#include "net/api/APIEventHandlerBase.h"
#include "net/api/IAPIInterruptHandler.h"
#include "net/api/messages/MaintenanceRequest.h"
#include "net/api/messages/ResourceGetRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/TimeGetRequest.h"
#include "net/api/messages/UserAuthRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace {

using Engine::DateTime;
using Tools::DevFault;
using Tools::GameApiFault;
using Zelvin::Game::APIManager;
using Zelvin::Game::GameDateTime;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Game::SaveData::REGISTER_TYPE;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;
using Zelvin::Networking::HTTP::HTTPResult;

// Far from the device clock, so a game clock that took over the server's time can be told from one
// that did not.
constexpr const char* SERVER_TIME = "2031-01-02 03:04:05";

// What the sender of one request heard.
struct Heard {
    // Counters and not flags, so a callback that fires twice is noticed.
    int successes = 0;
    int errors = 0;
    std::optional<APIErrorResponseData> error;
    [[nodiscard]] bool Done() const { return successes + errors > 0; }
};

// The callbacks keep a reference to heard, which therefore has to outlive the request's answer.
// Results that go to the event handler alone, such as maintenance, call neither callback.
template <class Request>
void SendHearing(Request& request, Heard& heard) {
    request.Send([&heard](const auto&) { ++heard.successes; },
                 [&heard](IAPIRequest&, const APIErrorResponseData& error) {
                     ++heard.errors;
                     heard.error = error;
                 });
}

class AccountEndpointsTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        api.SetServerTime(std::string(SERVER_TIME));
    }

    // For requests whose sender is certain to hear something. A result routed to the event handler
    // alone would never make Done true, so such tests wait on the handler's events instead.
    template <class Request>
    Heard SendAndWait(Request& request) {
        Heard heard;
        SendHearing(request, heard);
        EXPECT_TRUE(StepUntil([&] { return heard.Done(); }));
        // A few more frames, so a second callback would show.
        Step(3);
        EXPECT_EQ(heard.successes + heard.errors, 1);
        return heard;
    }

    // Takes the id from the save data and not from the answer, so it also relies on the client
    // having stored it.
    std::string Register() {
        auto request = Manager().CreateRegisterRequest().Value();
        request->SetData({"テスト", "山田", "花子"});
        auto heard = SendAndWait(*request);
        EXPECT_EQ(heard.successes, 1);
        return ZelvinSaveData::Data().playerID;
    }
    // Returns nothing because ASSERT macros need a void function. A failed ASSERT leaves this
    // helper but not the test that called it.
    void Login() {
        auto request = Manager().CreateSessionCreateRequest();
        ASSERT_TRUE(request.Ok());
        EXPECT_EQ(SendAndWait(*request.Value()).successes, 1);
        ASSERT_TRUE(Manager().HasSessionKey());
    }
    // Copies the call list, so the result stays valid while the server goes on recording. An empty
    // list fails the test and returns a default call, which avoids reading past the end.
    Tools::GameApiCall LastCall() const {
        auto calls = api.Calls();
        EXPECT_FALSE(calls.empty());
        return calls.empty() ? Tools::GameApiCall{} : calls.back();
    }
    static std::string PlainOf(const std::string& base64) {
        auto bytes = Zelvin::Util::Base64::Decode(base64);
        // Bad Base64 gives a marker text that no expected body equals, so the failure message
        // explains itself.
        return bytes ? std::string(bytes.Value().begin(), bytes.Value().end()) : "<not base64>";
    }
};

class AccountChainTest : public AccountEndpointsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AccountChainTest, RegisterLoginAndSessionRequestsAgreeWithTheServer) {
    const bool encrypt = GetParam();
    // Set before the first request, because each request fixes its encryption setting when it is
    // made.
    Manager().SetDoEncrypt(encrypt);

    // user/entry: the new player id and common key are stored.
    std::string playerId = Register();
    auto player = api.FindPlayer(playerId);
    ASSERT_TRUE(player);
    // The server sent the key masked, so equality with its own copy proves that the whole exchange
    // worked.
    EXPECT_EQ(ZelvinSaveData::Data().commonKey, player->commonKey);
    EXPECT_EQ(ZelvinSaveData::Data().registerType, REGISTER_TYPE::REGISTER);
    EXPECT_EQ(player->nickName, "テスト");
    EXPECT_EQ(player->deviceId, ZelvinSaveData::Data().DeviceID());
    auto entry = LastCall();
    EXPECT_EQ(entry.encrypted, encrypt);
    const std::string entryPost = R"({"nickName":"テスト","lastName":"山田","firstName":"花子"})";
    if (encrypt) {
        // No player id yet, so no key: the plain record in Base64.
        auto root = Engine::Json::parse(entry.rawBody);
        EXPECT_EQ(PlainOf(root["d"].get<std::string>()), entryPost);
    } else {
        EXPECT_EQ(entry.rawBody, R"({"d":)" + entryPost + "}");
    }

    // user/login: an empty body, the session key held.
    Login();
    EXPECT_TRUE(LastCall().rawBody.empty());
    EXPECT_EQ(api.FindPlayer(playerId)->loginCount, 1);

    // time/get: signed with the session key; its answer sets the game clock.
    auto time = Manager().CreateRequest<API::TimeGetRequest>();
    ASSERT_TRUE(time.Ok());
    EXPECT_EQ(SendAndWait(*time.Value()).successes, 1);
    auto timeCall = LastCall();
    EXPECT_TRUE(timeCall.hasSignature);
    EXPECT_EQ(timeCall.result, 0);
    EXPECT_TRUE(timeCall.rawBody.empty());
    // The clock keeps running after the answer, so the check allows a few seconds past the
    // server's time.
    EXPECT_LT((GameDateTime::Now() - DateTime(2031, 1, 2, 3, 4, 5)).TotalSeconds(), 5.0);

    // maintenance/get: no player id header; an encrypted body is opened by the device's player.
    auto maintenance = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::MaintenanceRequest>().Value();
    maintenance->SetData({playerId});
    EXPECT_EQ(SendAndWait(*maintenance).successes, 1);
    auto maintenanceCall = LastCall();
    EXPECT_EQ(maintenanceCall.playerIdHeader, "");
    EXPECT_EQ(maintenanceCall.post, R"({"playerId":")" + playerId + R"("})");
    if (encrypt) {
        // A player id is stored by now, so undoing the Base64 must leave cipher text. In the
        // registration above the same step gave readable JSON.
        EXPECT_NE(PlainOf(Engine::Json::parse(maintenanceCall.rawBody)["d"].get<std::string>()),
                  maintenanceCall.post);
    }

    // resource/get: the resource version of the content host.
    auto resource = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
    EXPECT_EQ(SendAndWait(*resource).successes, 1);
    ASSERT_TRUE(resource->Response() && resource->Response()->Client &&
                resource->Response()->Client->Version);
    EXPECT_EQ(resource->Response()->Client->Version->at(0).resourceVersion, "1");
    // The header is empty even though a player id is stored, because this kind leaves it out on
    // purpose.
    EXPECT_EQ(LastCall().playerIdHeader, "");

    // Five calls from one device must still add up to a single player.
    EXPECT_EQ(api.PlayerCount(), 1u);
    EXPECT_EQ(handler.Count("error"), 0);
    // Keys never reach the log.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(player->commonKey), std::string::npos) << line.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Encryption, AccountChainTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(AccountEndpointsTest, AuthorizeGivesANewCommonKeyForTheStoredPlayer) {
    std::string playerId = Register();
    // A device that holds the player id but no common key, as after a data transfer.
    ZelvinSaveData::Data().commonKey.clear();
    ASSERT_TRUE(ZelvinSaveData::Save().Ok());
    std::filesystem::remove(std::filesystem::path(Engine::Application::PersistentDataPath()) / "Application" /
                            "Data" / "c5bf0f8abc09fce3131d7e52e6bba6e5cfc4440894681853a991ab7f9e2e3edb");
    ApiTest::ResetApiState();
    // The reset also drops the manager's address and handlers, so they are set again before the
    // next request.
    Manager().SetBaseURL(server.BaseUrl() + "/api");
    Manager().AddEventHandler(&handler);

    // Confirms the starting point: without the common key there is no login request to send.
    auto refused = Manager().CreateSessionCreateRequest();
    ASSERT_FALSE(refused.Ok());
    auto authorize = Manager().CreateWithGUIDRequest<API::UserAuthRequest>().Value();
    EXPECT_EQ(SendAndWait(*authorize).successes, 1);
    EXPECT_TRUE(LastCall().rawBody.empty());
    EXPECT_EQ(ZelvinSaveData::Data().playerID, playerId);
    // INHERITANCE marks a key obtained for an existing player, in contrast to REGISTER after a new
    // entry.
    EXPECT_EQ(ZelvinSaveData::Data().registerType, REGISTER_TYPE::INHERITANCE);
    EXPECT_EQ(ZelvinSaveData::Data().commonKey, api.FindPlayer(playerId)->commonKey);

    // A login with the new key shows that the server replaced its copy too, and not just the
    // client.
    Login();
    auto time = Manager().CreateRequest<API::TimeGetRequest>().Value();
    EXPECT_EQ(SendAndWait(*time).successes, 1);
}

TEST_F(AccountEndpointsTest, AFailedKeyStoreSaveIsAnErrorAndTheNextStartStillLogsIn) {
    auto request = Manager().CreateRegisterRequest().Value();
    request->SetData({"テスト", "", ""});
    // The API store is held elsewhere, so writing the new key into it fails.
    const auto storePath = std::filesystem::path(Engine::Application::PersistentDataPath()) / "Application" /
                           "Data" / "c5bf0f8abc09fce3131d7e52e6bba6e5cfc4440894681853a991ab7f9e2e3edb";
    // Open mode expects the file to exist already, so the store must have been written during
    // start-up.
    auto held = Zelvin::Storage::File::Open(storePath.string(), Zelvin::Storage::File::FileMode::Open);
    ASSERT_TRUE(held.Ok());
    auto heard = SendAndWait(*request);
    // Released before the restart below, which has to write the store again.
    held.Value().Close();
    ASSERT_TRUE(heard.error);
    // The server did register the player, but the sender gets the same code as for an unreadable
    // answer, because the key was not stored in both places.
    EXPECT_EQ(heard.error->result, 900001);
    EXPECT_EQ(handler.Count("error 900001"), 1);
    const std::string playerId = ZelvinSaveData::Data().playerID;
    // The player id survived, so the main record was updated before the store failed.
    ASSERT_FALSE(playerId.empty());

    // A restart: the main record, written first, gives its key back to the store.
    ApiTest::ResetApiState();
    Manager().SetBaseURL(server.BaseUrl() + "/api");
    Manager().AddEventHandler(&handler);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, playerId);
    // Login succeeds only if the common key came back from the main record.
    Login();
    EXPECT_EQ(api.FindPlayer(playerId)->loginCount, 1);
}

// A handler whose pre-connect hook throws while `failures` is above 0.
class ThrowingHandler : public Zelvin::Networking::API::APIEventHandlerBase {
public:
    void OnPreConnect(IAPIRequest&) override {
        if (failures > 0) {
            // Counted down before throwing, so exactly as many starts fail as the test asked for,
            // and later ones go through.
            --failures;
            throw std::runtime_error("pre-connect failed");
        }
    }
    int failures = 0;
};

TEST_F(AccountEndpointsTest, AStartThatThrowsFailsItsRequestAndFreesItsSlot) {
    ThrowingHandler throwing;
    Manager().AddEventHandler(&throwing);
    // One failure checks the plain case. Five fill every running slot, so a slot that was not
    // given back would block the queue for good.
    for (int count : {1, 5}) {
        SCOPED_TRACE(count);
        throwing.failures = count;
        std::vector<std::shared_ptr<API::ResourceGetRequest>> requests;
        // Sized in advance, since the callbacks hold references to the elements and growing the
        // vector would move them.
        std::vector<Heard> heard(static_cast<std::size_t>(count));
        for (auto& h : heard) {
            requests.push_back(
                Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value());
            SendHearing(*requests.back(), h);
        }
        ASSERT_TRUE(StepUntil([&] {
            return std::all_of(heard.begin(), heard.end(), [](const Heard& h) { return h.Done(); });
        }));
        Step(3);
        for (const auto& h : heard) {
            EXPECT_EQ(h.successes, 0);
            ASSERT_EQ(h.errors, 1);
            // A start that throws is reported as -1, with no HTTP exchange behind it.
            EXPECT_EQ(h.error->result, -1);
        }
        // Both counts return to zero, so a failed request leaves the running set and the queue
        // alike.
        EXPECT_EQ(Manager().RunningCount(), 0u);
        EXPECT_EQ(Manager().RequestCount(), 0u);
    }
    // The hook runs before the connection is opened, so the server saw none of these requests.
    EXPECT_TRUE(api.Calls().empty());
    // The queue still answers.
    auto normal = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
    EXPECT_EQ(SendAndWait(*normal).successes, 1);
    // The manager holds a plain pointer to this local handler, so it has to be taken out before
    // the function ends.
    Manager().RemoveEventHandler(&throwing);
}

using ApiTest::HeaderForger;

TEST_F(AccountEndpointsTest, TheServerRefusesForgedAuthorizationAndSignatures) {
    Register();
    HeaderForger badAuthorization("X-AUTHORIZATION", "AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    // The manager keeps only a pointer, so the forger has to stay alive until the pointer is
    // cleared or replaced.
    Manager().interruptHandler = &badAuthorization;
    auto login = Manager().CreateSessionCreateRequest().Value();
    auto heard = SendAndWait(*login);
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->result, 40020);
    // A refused login must not leave a session key behind.
    EXPECT_FALSE(Manager().HasSessionKey());

    // Cleared first, or the following login would carry the altered header as well.
    Manager().interruptHandler = nullptr;
    Login();
    HeaderForger badSignature("X-SIGNATURE", "AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    Manager().interruptHandler = &badSignature;
    auto time = Manager().CreateRequest<API::TimeGetRequest>().Value();
    heard = SendAndWait(*time);
    ASSERT_TRUE(heard.error);
    // A wrong signature has a code of its own, so it can be told from the refused authorization
    // above.
    EXPECT_EQ(heard.error->result, 102200);
    EXPECT_EQ(handler.Count("error 102200"), 1);
    Manager().interruptHandler = nullptr;
}

TEST_F(AccountEndpointsTest, NoMoreThanFiveRunAtOnce) {
    std::vector<std::shared_ptr<API::ResourceGetRequest>> requests;
    // Twelve requests are more than twice the limit, so the queue has to refill its slots several
    // times.
    std::vector<Heard> heard(12);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        requests.push_back(
            Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value());
        SendHearing(*requests.back(), heard[i]);
    }
    Step();
    // A single step starts as many as the limit allows: five have passed their pre-connect hook
    // and seven still wait.
    EXPECT_EQ(handler.Count("pre"), 5);
    EXPECT_EQ(Manager().RunningCount(), 5u);
    ASSERT_TRUE(StepUntil(
        [&] { return std::all_of(heard.begin(), heard.end(), [](const Heard& h) { return h.Done(); }); }));
    // The largest number seen at any moment. It has to be reached and not exceeded, so the
    // equality also catches a queue that runs too few.
    EXPECT_EQ(handler.maxRunning, 5);
    EXPECT_LE(server.PeakConnections(), 5);
    // The sixth starts only after one has left the queue.
    auto sixthPre =
        std::find_if(handler.events.begin(), handler.events.end(),
                     [n = 0](const std::string& e) mutable { return e.rfind("pre", 0) == 0 && ++n == 6; });
    auto firstPost = std::find_if(handler.events.begin(), handler.events.end(),
                                  [](const std::string& e) { return e.rfind("post", 0) == 0; });
    EXPECT_LT(firstPost, sixthPre);
}

TEST_F(AccountEndpointsTest, AStalledAnswerTimesOutAfterThirtySecondsOfFrames) {
    // The stall lasts twice the 30 second timeout, so the client has to give up first.
    server.InjectFault(DevFault::Stall("/api/resource/get", 60.0));
    auto request = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
    Heard heard;
    SendHearing(*request, heard);
    // The limit is approached from both sides: nothing at 29.5 seconds, an error by 30.5.
    RunFor(29.5);
    EXPECT_FALSE(heard.Done());
    RunFor(1.0);
    ASSERT_TRUE(heard.error);
    ASSERT_TRUE(heard.error->httpError);
    EXPECT_EQ(heard.error->httpError->result, HTTPResult::TimedOut);
    EXPECT_EQ(heard.error->message(), "TimeOut");
    // Transport failures leave result at 0 and carry their cause in httpError. Server codes do the
    // reverse.
    EXPECT_EQ(heard.error->result, 0);
    EXPECT_EQ(handler.events, (std::vector<std::string>{"pre resource/get", "post resource/get", "error 0"}));
}

// Sends one resource request per case and follows the failure to its receivers. Transport errors
// and ordinary codes reach both the handler and the sender. Codes with a meaning for the whole
// game, like maintenance or a required update, go to the handler alone. For example, 25000 gives
// "error 25000" and one sender error, while 9003 gives "maintenance" with its message and leaves
// the sender with nothing.
TEST_F(AccountEndpointsTest, FailuresAndResultCodesTakeTheirRoutes) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string event;
        bool senderHears;
        // Compared only where the sender hears something; the other rows carry 0 as a filler.
        int result;
    };
    const Case cases[] = {
        {"status 500", [&] { server.InjectFault(DevFault::WithStatus("/api/resource/get", 500)); }, "error 0",
         true, 0},
        {"reset", [&] { server.InjectFault(DevFault::Reset("/api/resource/get")); }, "error 0", true, 0},
        {"code 25000", [&] { api.InjectResult("resource/get", 25000, "もう一度"); }, "error 25000", true,
         25000},
        {"maintenance", [&] { api.InjectResult("resource/get", 9003, "メンテ"); }, "maintenance メンテ",
         false, 0},
        {"resources", [&] { api.InjectResult("resource/get", 9002, "更新"); }, "resources 更新", false, 0},
        {"partial", [&] { api.InjectResult("resource/get", 9150, "一部"); }, "partial 9150 一部", false, 0},
        {"update", [&] { api.InjectResult("resource/get", 109001, "版"); }, "application 版", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events pile up over the test, and the wait below counts exactly three for each case.
        handler.events.clear();
        c.arrange();
        auto request = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
        Heard heard;
        SendHearing(*request, heard);
        // Waits on the handler's events, because in half of the cases the sender's callbacks never
        // run.
        ASSERT_TRUE(StepUntil([&] { return handler.events.size() == 3; }));
        // Extra frames give a stray fourth event or a late sender callback the time to show up.
        Step(3);
        EXPECT_EQ(handler.events,
                  (std::vector<std::string>{"pre resource/get", "post resource/get", c.event}));
        EXPECT_EQ(heard.successes, 0);
        EXPECT_EQ(heard.errors, c.senderHears ? 1 : 0);
        if (c.senderHears) {
            EXPECT_EQ(heard.error->result, c.result);
            // An httpError is expected exactly when the result is 0, which separates a failed
            // transfer from an answer carrying a code.
            EXPECT_EQ(heard.error->httpError.has_value(), c.result == 0);
        }
    }
}

TEST_F(AccountEndpointsTest, AResentRequestKeepsItsIdAndGetsTheSameAnswer) {
    server.InjectFault(DevFault::Reset("/api/user/entry"));
    // The same request object is sent twice below. A newly created one would have a new id and
    // count as another registration.
    auto request = Manager().CreateRegisterRequest().Value();
    request->SetData({"テスト", "", ""});
    auto first = SendAndWait(*request);
    ASSERT_TRUE(first.error && first.error->httpError);
    // The server registered the player; the answer was lost on the way.
    EXPECT_EQ(api.PlayerCount(), 1u);
    EXPECT_TRUE(ZelvinSaveData::Data().playerID.empty());

    // Sending is allowed again once the first attempt has ended. The request keeps its body and
    // its GUID, so the key in the repeated answer can still be unmasked.
    auto again = SendAndWait(*request);
    EXPECT_EQ(again.successes, 1);
    auto calls = api.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].requestId, calls[0].requestId);
    // The server recognised the id and returned the answer it had kept, which is why the player
    // count stays at one.
    EXPECT_TRUE(calls[1].replayed);
    EXPECT_EQ(api.PlayerCount(), 1u);
    auto player = api.FindPlayerByDevice(ZelvinSaveData::Data().DeviceID());
    ASSERT_TRUE(player);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, player->playerId);
    // Both sides hold the same key although the first answer was lost.
    EXPECT_EQ(ZelvinSaveData::Data().commonKey, player->commonKey);
}

TEST_F(AccountEndpointsTest, AResendWithAReusedIdButForgedProofGetsNoKeptAnswer) {
    // The three requests are answered normally first, so the server holds a kept answer for each
    // id before the resends start.
    auto entry = Manager().CreateRegisterRequest().Value();
    entry->SetData({"テスト", "", ""});
    ASSERT_EQ(SendAndWait(*entry).successes, 1);
    auto login = Manager().CreateSessionCreateRequest().Value();
    ASSERT_EQ(SendAndWait(*login).successes, 1);
    auto time = Manager().CreateRequest<API::TimeGetRequest>().Value();
    ASSERT_EQ(SendAndWait(*time).successes, 1);

    struct Case {
        const char* name;
        std::function<void(Heard&)> resend;
        const char* header;
        int result;
    };
    // Each row resends one of these requests with another proof header replaced. Every kind has
    // its own refusal code, which shows that the check for that proof ran.
    const Case cases[] = {
        {"signature", [&](Heard& h) { SendHearing(*time, h); }, "X-SIGNATURE", 102200},
        {"authorization", [&](Heard& h) { SendHearing(*login, h); }, "X-AUTHORIZATION", 40020},
        {"mask data", [&](Heard& h) { SendHearing(*entry, h); }, "X-MASK-DATA", 10402},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so the manager's pointer is cleared again within the
        // same pass.
        HeaderForger forger(c.header, "AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
        Manager().interruptHandler = &forger;
        Heard heard;
        c.resend(heard);
        ASSERT_TRUE(StepUntil([&] { return heard.Done(); }));
        Manager().interruptHandler = nullptr;
        ASSERT_TRUE(heard.error);
        EXPECT_EQ(heard.error->result, c.result);
        // Knowing a used request id is not enough: the proof is checked before a kept answer is
        // handed out.
        EXPECT_FALSE(LastCall().replayed);
    }
    // The true sender's resend still gets its kept answer.
    EXPECT_EQ(SendAndWait(*time).successes, 1);
    EXPECT_TRUE(LastCall().replayed);
}

TEST_F(AccountEndpointsTest, UnreadableAnswersReachTheSenderAsDeserializeErrors) {
    // With encryption on, an answer passes through Base64, cipher and JSON, which gives each of
    // the three faults a layer to break.
    Manager().SetDoEncrypt(true);
    Register();
    Login();
    // A year the server never sends. If a broken answer still moved the clock, Now would jump to
    // 2031 and fail the comparison in the loop.
    ASSERT_TRUE(GameDateTime::Reset("2029-01-01 00:00:00").Ok());
    const GameApiFault faults[] = {GameApiFault::BadJson, GameApiFault::BadBase64, GameApiFault::BadCipher};
    for (auto fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        api.InjectFault("time/get", fault);
        auto time = Manager().CreateRequest<API::TimeGetRequest>().Value();
        auto heard = SendAndWait(*time);
        ASSERT_TRUE(heard.error);
        EXPECT_EQ(heard.error->result, 900001);
        // The transfer itself succeeded; reading the body did not. So there is no HTTP error to
        // report.
        EXPECT_FALSE(heard.error->httpError);
        EXPECT_LT(GameDateTime::Now(), DateTime(2029, 1, 2));
    }
    EXPECT_EQ(handler.Count("error 900001"), 3);
}

TEST_F(AccountEndpointsTest, AKeyExchangeWithoutItsKeyIsAnUnreadableAnswer) {
    struct Case {
        const char* name;
        GameApiFault fault;
    };
    // The key travels in a response header. An answer with a good body but a missing or bad header
    // has to fail as a whole, without storing the player id.
    for (const auto& c :
         {Case{"missing", GameApiFault::MissingKeyHeader}, Case{"bad", GameApiFault::BadKeyHeader}}) {
        SCOPED_TRACE(c.name);
        api.InjectFault("user/entry", c.fault);
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({"a", "b", "c"});
        auto heard = SendAndWait(*entry);
        ASSERT_TRUE(heard.error);
        EXPECT_EQ(heard.error->result, 900001);
        EXPECT_TRUE(ZelvinSaveData::Data().playerID.empty());
    }
    // A normal registration still works after the two failures, and the login cases below need its
    // common key.
    Register();
    for (const auto& c :
         {Case{"missing", GameApiFault::MissingKeyHeader}, Case{"bad", GameApiFault::BadKeyHeader}}) {
        SCOPED_TRACE(c.name);
        api.InjectFault("user/login", c.fault);
        auto login = Manager().CreateSessionCreateRequest().Value();
        auto heard = SendAndWait(*login);
        ASSERT_TRUE(heard.error);
        EXPECT_EQ(heard.error->result, 900001);
        // A login without a usable key leaves the client logged out, even though the server
        // answered.
        EXPECT_FALSE(Manager().HasSessionKey());
    }
    // Two failed registrations and two failed logins, each reported to the handler once.
    EXPECT_EQ(handler.Count("error 900001"), 4);
    // And the normal kind stays refused until a login works.
    EXPECT_FALSE(Manager().CreateRequest<API::TimeGetRequest>().Ok());
}

TEST_F(AccountEndpointsTest, AnEncryptedErrorAnswerKeepsTheServersCode) {
    Manager().SetDoEncrypt(true);
    Register();
    Login();
    api.InjectResult("time/get", 20001, "再送してください", 1, true);
    auto time = Manager().CreateRequest<API::TimeGetRequest>().Value();
    auto heard = SendAndWait(*time);
    ASSERT_TRUE(heard.error);
    // The code has to be the server's own and not 900001, the code for an answer that could not be
    // read.
    EXPECT_EQ(heard.error->result, 20001);
    // The text comes through as well, so it was decrypted and decoded, not replaced by a general
    // message.
    EXPECT_EQ(heard.error->message(), "再送してください");
}

TEST_F(AccountEndpointsTest, AnAnswerWithoutItsTimeKeepsTheClockAndSucceeds) {
    Register();
    Login();
    // Taken after the login, so whatever clock setting earlier answers caused is already included.
    auto before = GameDateTime::Now();
    // A lost time value counts as a warning and not as a failed request: the sender hears success,
    // and the log holds the notice.
    for (auto fault : {GameApiFault::MissingTime, GameApiFault::BadTime}) {
        api.InjectFault("time/get", fault);
        auto time = Manager().CreateRequest<API::TimeGetRequest>().Value();
        EXPECT_EQ(SendAndWait(*time).successes, 1);
    }
    // The clock may run on by a few real seconds but must not jump to another time.
    EXPECT_LT((GameDateTime::Now() - before).TotalSeconds(), 5.0);
    EXPECT_TRUE(log.Contains("server time unreadable"));
}

TEST_F(AccountEndpointsTest, OverTlsTheServerCertificateIsVerified) {
    // A second server beside the fixture's plain one, with its own call record, so the counts
    // below cover just the TLS traffic.
    Tools::DevServer tls;
    ASSERT_TRUE(tls.StartTls(contentRoot.String(), NET_TEST_DATA "/loopback-cert.pem",
                             NET_TEST_DATA "/loopback-key.pem")
                    .Ok());
    Tools::GameApi tlsApi(tls, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"});
    ASSERT_TRUE(tlsApi.Install().Ok());
    // Requests made from here on take the TLS address.
    Manager().SetBaseURL(tls.BaseUrl() + "/api");

    // Not signed by a trusted authority: the transfer fails, nothing is read.
    auto untrusted = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
    auto refused = SendAndWait(*untrusted);
    ASSERT_TRUE(refused.error && refused.error->httpError);
    EXPECT_EQ(refused.error->httpError->result, HTTPResult::Error);
    // The handshake failed before any request was sent, so the game API recorded nothing.
    EXPECT_TRUE(tlsApi.Calls().empty());

    // Adds the authority that signed the test certificate. The same request kind to the same
    // address now succeeds, so the certificate was the sole reason for the refusal.
    Engine::WebRequestManager::Instance().SetDefaultCaFile(NET_TEST_DATA "/test-ca.pem");
    auto trusted = Manager().CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>().Value();
    EXPECT_EQ(SendAndWait(*trusted).successes, 1);
    EXPECT_EQ(tlsApi.Calls().size(), 1u);
    // Drops the manager together with its CA file, so that later tests begin with the default
    // settings.
    Engine::WebRequestManager::Reset();
    tls.Stop();
}

}  // namespace
