/*
 * Exercises the API manager's request queue first without a server and then against a loopback
 * route, then checks the handler container and the special-code test by themselves. Send only
 * queues a request: its outcome shows once frames are stepped, so the tests send, step, and then
 * compare the events the handler recorded with the callbacks' counters. The manager is one
 * process-wide instance, so both fixtures reset the API state before and after a test and
 * configure the manager only after the first reset.
 */
#include "net/api/APIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "HeadlessApp.h"
#include "Json/Json.h"
#include "NetTestSupport.h"
#include "TestEndpoints.h"
#include "net/api/APIEventHandlerContainer.h"

namespace {

using Zelvin::Game::APIManager;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

class APIManagerTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        ApiTest::ResetApiState();
        // Nothing listens there: these requests must never leave.
        APIManager::Instance().SetBaseURL("http://127.0.0.1:9/api");
        APIManager::Instance().AddEventHandler(&handler);
    }
    // The manager was given the address of `handler`, a member of this fixture, so the reset comes
    // while that object still exists.
    void TearDown() override {
        ApiTest::ResetApiState();
        HeadlessApp::TearDown();
    }
    ApiTest::RecordingHandler handler;
};

TEST_F(APIManagerTest, WithoutNetworkTheRequestLeavesTheQueueAndOnlyTheHandlersHear) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto& manager = APIManager::Instance();
    int callbacks = 0;
    auto request = manager.CreateRequestNotUseSessionKey<ApiTest::TestRequest>().Value();
    // Both callbacks raise the same counter, so the zero checked below rules out success and error
    // alike.
    request->Send([&](const ApiTest::TestResponse&) { ++callbacks; },
                  [&](IAPIRequest&, const APIErrorResponseData&) { ++callbacks; });
    auto ignoring = manager.CreateRequestNotUseSessionKey<ApiTest::IgnoringRequest>().Value();
    ignoring->Send();
    Step(3);
    // The whole list is compared, so it also shows what did not happen: no "pre" for either
    // request, and no "notReachable" for the second one.
    EXPECT_EQ(handler.events,
              (std::vector<std::string>{"post test/echo", "notReachable", "post test/ignoring"}));
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(manager.RequestCount(), 0u);
}

TEST_F(APIManagerTest, ABodyThatCannotBeMadeIsReportedWithoutSending) {
    auto& manager = APIManager::Instance();
    auto request = manager.CreateRequestNotUseSessionKey<ApiTest::TestRequest>().Value();
    request->SetData({1, "good"});
    // A text that is not UTF-8 cannot go into JSON: the earlier body must not go out instead.
    request->SetData({2, "\xff\xfe"});
    // The failed SetData reports through this state rather than at the call; Send is still
    // allowed, and the failure reaches the caller as a result of -1.
    EXPECT_TRUE(request->bodyError().has_value());
    std::vector<int> results;
    int completions = 0;
    // Completion is counted apart from the error callback, because a request that ends in an error
    // must still complete, and just once.
    request->SetOnRequestComplete([&] { ++completions; });
    request->Send(nullptr, [&](IAPIRequest& r, const APIErrorResponseData& error) {
        EXPECT_EQ(&r, request.get());
        results.push_back(error.result);
        EXPECT_EQ(error.message(), "原因不明エラー");
    });
    // Send must not call back from inside itself: the error waits for a frame even though it was
    // known beforehand.
    EXPECT_TRUE(results.empty());
    Step(3);
    EXPECT_EQ(results, std::vector<int>{-1});
    EXPECT_EQ(completions, 1);
    // No "pre" before the "post" means that no connection was begun for this request.
    EXPECT_EQ(handler.events, (std::vector<std::string>{"post test/echo", "error -1"}));
}

TEST_F(APIManagerTest, SixRequestsInOneFrameStartFiveThenTheSixthWhenOneLeaves) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto& manager = APIManager::Instance();
    std::vector<std::shared_ptr<ApiTest::TestRequest>> requests;
    for (int i = 0; i < 6; ++i) {
        requests.push_back(manager.CreateRequestNotUseSessionKey<ApiTest::TestRequest>().Value());
        requests.back()->Send();
    }
    // Queued requests count from Send on, before a frame has started them. Of the 6, the first
    // step takes 5 and leaves 1, and the second step takes that one. The test sets no limit, so
    // the 5 is what the manager allows after a reset.
    EXPECT_EQ(manager.RequestCount(), 6u);
    Step();
    // Without network each start ends at once; the freed slots fill from the next step.
    EXPECT_EQ(handler.Count("notReachable"), 5);
    EXPECT_EQ(manager.RequestCount(), 1u);
    Step();
    EXPECT_EQ(handler.Count("notReachable"), 6);
}

// The API client against a route of its own on loopback: "test/echo" answers a plain envelope
// whose text is as long as the post's userCardId asks.
class APIQueueTest : public NetTest::LoopbackTest {
protected:
    // The base fixture starts the server, so it goes first: BaseUrl is read below. The manager's
    // settings follow the reset so that it cannot undo them.
    void SetUp() override {
        LoopbackTest::SetUp();
        ApiTest::ResetApiState();
        server.Route("POST", "/api/test/echo", [](const Tools::DevRequest& request) {
            const auto post = Engine::Json::parse(request.body);
            // The posted data sits under "d" of the body. A userCardId of 5 gives back a value of
            // 5 and the text "xxxxx", so one number fixes the whole answer.
            const int length = post["d"]["userCardId"].get<int>();
            Engine::Json answer = {{"r", 0}, {"t", "2026-01-01 00:00:00"}};
            answer["d"] = {{"value", length}, {"text", std::string(static_cast<std::size_t>(length), 'x')}};
            return Tools::DevResponse{200, "application/json", {}, answer.dump()};
        });
        auto& manager = APIManager::Instance();
        manager.SetBaseURL(server.BaseUrl() + "/api");
        // The route parses the body as plain JSON, so posts must go out unencrypted.
        manager.SetDoEncrypt(false);
    }
    void TearDown() override {
        ApiTest::ResetApiState();
        LoopbackTest::TearDown();
    }
    // Queues one echo request for a text of `length` characters and returns at once; `good` runs
    // in a later step. An error fails the test where it arrives, so a caller need only wait for
    // the good answer.
    std::shared_ptr<ApiTest::TestRequest> Send(int length,
                                               std::function<void(const ApiTest::TestResponse&)> good) {
        auto request = APIManager::Instance().CreateRequestNotUseSessionKey<ApiTest::TestRequest>().Value();
        request->SetData({length, "x"});
        request->Send(std::move(good), [](IAPIRequest&, const APIErrorResponseData& error) {
            ADD_FAILURE() << "error " << error.result;
        });
        return request;
    }
};

// Answers of every length come out whole through buffers handed back by the answers before:
// none keeps bytes of a longer one.
TEST_F(APIQueueTest, AnswersReceivedIntoHandedBackBuffersAreExact) {
    // The order matters: 3 follows 200000, and 0 follows 70000, so bytes left from a longer answer
    // would show in a shorter one. Each answer is awaited before the next request is sent, which
    // lets its buffer come back first.
    for (const int length : {200000, 3, 70000, 0, 5}) {
        SCOPED_TRACE(length);
        std::optional<ApiTest::TestResponse> heard;
        auto request = Send(length, [&](const ApiTest::TestResponse& response) { heard = response; });
        ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(heard->value, length);
        EXPECT_EQ(heard->text, std::string(static_cast<std::size_t>(length), 'x'));
    }
}

// With one connection the second request waits for the first; it goes out from the first's
// answer, within the same step, rather than at the queue's step of the next frame.
TEST_F(APIQueueTest, TheNextQueuedRequestStartsFromTheAnswerBeforeIt) {
    auto& manager = APIManager::Instance();
    manager.SetMaxConnection(1);
    std::vector<int> heard;
    auto first = Send(10, [&](const ApiTest::TestResponse& response) { heard.push_back(response.value); });
    auto second = Send(20, [&](const ApiTest::TestResponse& response) { heard.push_back(response.value); });
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<int>{10});
    // StepUntil tests its predicate before it steps again, so these counts are taken before
    // another frame's queue step. The one request left is already running; had it waited for the
    // next frame, RunningCount would be 0 here.
    EXPECT_EQ(manager.RequestCount(), 1u);
    EXPECT_EQ(manager.RunningCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<int>{10, 20}));
}

class Voter : public ApiTest::RecordingHandler {};

// A vote to skip must not keep the other handlers from hearing: only `first` votes, yet `second`
// records "success" too. For the error neither votes, so the result is false.
TEST(APIEventHandlerContainer, EveryHandlerIsToldOnceAndAnyVoteSkips) {
    Zelvin::Networking::API::APIEventHandlerContainer container;
    Voter first;
    Voter second;
    first.skipSuccess = true;
    container.Add(&first);
    container.Add(&second);
    // Adding the same handler again must change nothing: both handlers end with the same four
    // events.
    container.Add(&first);
    ApiTest::TestRequest request;
    EXPECT_TRUE(container.InvokeAPISuccessCallBack(request));
    EXPECT_FALSE(container.InvokeAPIErrorCallBack(request, APIErrorResponseData(1, "x")));
    container.InvokeMaintenanceCallBack(request, "m");
    container.InvokePartialMaintenanceCallBack(request, 9150, "p");
    const std::vector<std::string> expected = {"success", "error 1", "maintenance m", "partial 9150 p"};
    EXPECT_EQ(first.events, expected);
    EXPECT_EQ(second.events, expected);
    Zelvin::Networking::API::APIEventHandlerContainer empty;
    // With nobody to vote the answer is "do not skip", so a request's own callbacks run when no
    // handler is registered.
    EXPECT_FALSE(empty.InvokeAPISuccessCallBack(request));
    EXPECT_FALSE(empty.InvokeAPIErrorCallBack(request, APIErrorResponseData(1, "x")));
}

TEST(APIManager, OnlyTheSpecialCodesAreLeftToTheHandlers) {
    struct Case {
        int code;
        bool special;
    };
    // 9100 and 9199 are special while 9099 and 9200 are not, which pins both edges of that block.
    // The client's own codes, such as -1 for a body that could not be made and 900001 for an
    // unreadable answer, must stay ordinary errors.
    const Case cases[] = {{9002, true},   {9003, true},    {9100, true},   {9199, true},
                          {109001, true}, {9099, false},   {9200, false},  {0, false},
                          {-1, false},    {102200, false}, {40020, false}, {900001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(APIManager::IsZelvinHandleError(c.code), c.special);
    }
}

}  // namespace
