/*
 * Supplies what the API tests share: a handler that writes down what the manager tells it, a
 * header rewriter, a reset of the process-wide state and a fixture that joins the manager to a
 * loopback game API. The manager calls the fixture's handler while frames are stepped, and a test
 * reads the record afterwards. SendAndWait covers the round trip from creating a request to its
 * result code.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "NetTestSupport.h"
#include "app/storage/ZelvinSaveData.h"
#include "devserver/api/GameApi.h"
#include "net/api/APIEventHandlerBase.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "net/api/IAPIConnector.h"
#include "net/api/IAPIInterruptHandler.h"

namespace ApiTest {

// Notes every event of the API manager, in order: "pre <endpoint>", "post <endpoint>", "success",
// "error <result>", "notReachable", "resources <text>", "application <text>", "maintenance <text>",
// "partial <code> <text>".
class RecordingHandler : public Zelvin::Networking::API::APIEventHandlerBase {
public:
    using IAPIRequest = Zelvin::Networking::API::IAPIRequest;
    using APIErrorResponseData = Zelvin::Networking::API::APIErrorResponseData;

    bool OnAPISuccess(IAPIRequest&) override {
        events.push_back("success");
        // The returned flag is this handler's vote to skip the request's own callback; the event
        // is noted whichever way it votes.
        return skipSuccess;
    }
    bool OnAPIError(IAPIRequest&, const APIErrorResponseData& error) override {
        events.push_back("error " + std::to_string(error.result));
        errors.push_back(error);
        return skipError;
    }
    void OnNotReachable(IAPIRequest&) override { events.push_back("notReachable"); }
    void OnResourcesUpdate(IAPIRequest&, const std::string& message) override {
        events.push_back("resources " + message);
    }
    void OnApplicationUpdate(IAPIRequest&, const std::string& message) override {
        events.push_back("application " + message);
    }
    void OnPreConnect(IAPIRequest& request) override {
        events.push_back("pre " + request.delegator().apiName());
        ++running;
        // The peak is taken on the way up, so it holds the largest number of requests open between
        // their "pre" and "post". A request that ends before connecting sends a "post" alone and
        // lowers `running` below zero, so read these two only where requests do connect.
        maxRunning = std::max(maxRunning, running);
    }
    void OnPostConnect(IAPIRequest& request) override {
        events.push_back("post " + request.delegator().apiName());
        --running;
    }
    void OnMaintenance(IAPIRequest&, const std::string& message) override {
        events.push_back("maintenance " + message);
    }
    void OnPartialMaintenance(IAPIRequest&, int code, const std::string& message) override {
        events.push_back("partial " + std::to_string(code) + " " + message);
    }

    // Matches by prefix, so Count("error") takes in every result while Count("error 1") also
    // counts "error 10". An empty prefix counts all events.
    [[nodiscard]] int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events)
            n += e.compare(0, prefix.size(), prefix) == 0;
        return n;
    }

    std::vector<std::string> events;
    // Full copies of the errors, for the fields that the "error <result>" text leaves out.
    std::vector<APIErrorResponseData> errors;
    bool skipSuccess = false;
    bool skipError = false;
    int running = 0;
    int maxRunning = 0;
};

// Rewrites one header of every connector before it sends.
class HeaderForger : public Zelvin::Networking::API::IAPIInterruptHandler {
public:
    HeaderForger(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
    void InterruptconnecterInitialize(Zelvin::Networking::API::IAPIConnector& connecter) override {
        connecter.SetHeader(_name, _value);
    }

private:
    std::string _name;
    std::string _value;
};

// Fresh process-wide API state around every test.
inline void ResetApiState() {
    Zelvin::Game::APIManager::Reset();
    Zelvin::Game::ZelvinSaveData::Reset();
    Zelvin::Game::GameDateTime::SetInstance(nullptr);
    // A test may leave the network marked unreachable; without this, later tests in the same
    // process would not connect.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The dev server with its game API side on loopback, the API manager pointed at it and a
// recording handler registered.
class ApiLoopbackTest : public NetTest::LoopbackTest {
protected:
    // The server must run before its BaseUrl is read, and the reset must precede the manager's
    // setup so that the address and handler remain.
    void SetUp() override {
        LoopbackTest::SetUp();
        ResetApiState();
        ASSERT_TRUE(api.Install().Ok());
        auto& manager = Zelvin::Game::APIManager::Instance();
        manager.SetBaseURL(server.BaseUrl() + "/api");
        manager.AddEventHandler(&handler);
    }
    void TearDown() override {
        ResetApiState();
        LoopbackTest::TearDown();
    }

    static Zelvin::Game::APIManager& Manager() { return Zelvin::Game::APIManager::Instance(); }

    // Sends and waits; the result code (0 for a good answer, -1 when none came). `good` sees a good
    // answer.
    template <class Request, class Post, class Good>
    int SendAndWait(const Post& post, Good&& good) {
        auto request = Manager().CreateRequest<Request>().Value();
        request->SetData(post);
        // Empty means no answer yet, which 0 could not say, since 0 is the good result.
        std::optional<int> result;
        request->Send(
            [&](const auto& response) {
                result = 0;
                good(response);
            },
            [&](Zelvin::Networking::API::IAPIRequest&,
                const Zelvin::Networking::API::APIErrorResponseData& error) { result = error.result; });
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and this method
        // returns an int. A -1 can also be an error's own result; after a wait that ran out, the
        // test has failed here as well.
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(-1);
    }

    // `server` belongs to the base class, so it is built before `api` and destroyed after it. The
    // "/api" prefix must match the one SetUp adds to the base URL.
    Tools::GameApi api{server, Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"}};
    RecordingHandler handler;
};

}  // namespace ApiTest
