#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "Net/WebRequestManager.h"
#include "app/storage/ZelvinSaveData.h"
#include "devserver/DevServer.h"
#include "devserver/api/GameApi.h"
#include "net/api/APIManager.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/TimeGetRequest.h"
#include "net/api/messages/UserRegisterRequest.h"

namespace {

namespace fs = std::filesystem;
using Zelvin::Game::APIManager;

constexpr std::size_t ANSWER_BYTES = 64 * 1024;
constexpr int QUEUED_REQUESTS = 500;

// Frames until `done`; each frame waits briefly for the sockets, as a real frame would last.
template <class Done>
void StepUntil(Done&& done) {
    auto& web = Engine::WebRequestManager::Instance();
    while (!done()) {
        Engine::Application::Step();
        if (web.ActiveCount() > 0) web.Wait(1);
    }
}

// A registered, logged-in player with encryption on, against the dev server's API on loopback;
// "time/get" answers carry 64 KiB of payload.
struct Session {
    fs::path root;
    Tools::DevServer server;
    std::unique_ptr<Tools::GameApi> api;

    Session() {
        char pattern[] = "/tmp/api-bench-XXXXXX";
        root = mkdtemp(pattern);
        fs::create_directories(root / "content");
        Engine::Application::SetHeadless(true);
        Engine::Application::SetDataRoot((root / "data").string());
        if (!server.Start((root / "content").string()).Ok()) std::abort();
        api = std::make_unique<Tools::GameApi>(server,
                                               Tools::GameApi::Options{"/api", DEV_API_PRIVATE_KEY, "1"});
        if (!api->Install().Ok()) std::abort();
        api->SetExtraPayload("time/get", "{\"filler\":\"" + std::string(ANSWER_BYTES, 'x') + "\"}");

        auto& manager = APIManager::Instance();
        manager.SetBaseURL(server.BaseUrl() + "/api");
        manager.SetDoEncrypt(true);
        bool done = false;
        auto entry = manager.CreateRegisterRequest().Value();
        entry->SetData({"bench", "", ""});
        entry->Send([&](const auto&) { done = true; }, [](auto&, const auto&) { std::abort(); });
        StepUntil([&] { return done; });
        done = false;
        auto login = manager.CreateSessionCreateRequest().Value();
        login->Send([&](const auto&) { done = true; }, [](auto&, const auto&) { std::abort(); });
        StepUntil([&] { return done; });
    }
    ~Session() {
        APIManager::Reset();
        Zelvin::Game::ZelvinSaveData::Reset();
        Engine::WebRequestManager::Reset();
        server.Stop();
        Engine::Application::Shutdown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static Session& Get() {
        static Session session;
        return session;
    }
};

std::shared_ptr<API::TimeGetRequest> SendTime(int& finished) {
    auto request = APIManager::Instance().CreateRequest<API::TimeGetRequest>().Value();
    request->Send([&finished](const auto&) { ++finished; }, [](auto&, const auto&) { std::abort(); });
    return request;
}

// One encrypted request and its 64 KiB encrypted answer, from Send to the success callback. The
// CPU figure is the client's frame loop (the server runs on its own threads).
void BM_EncryptedRoundTrip64KiB(benchmark::State& state) {
    Session::Get();
    for (auto _ : state) {
        int finished = 0;
        auto request = SendTime(finished);
        StepUntil([&] { return finished == 1; });
    }
}
BENCHMARK(BM_EncryptedRoundTrip64KiB)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 500 such requests sent at once: the queue runs five at a time.
void BM_QueueThroughput500(benchmark::State& state) {
    Session::Get();
    for (auto _ : state) {
        int finished = 0;
        std::vector<std::shared_ptr<API::TimeGetRequest>> requests;
        requests.reserve(QUEUED_REQUESTS);
        for (int i = 0; i < QUEUED_REQUESTS; ++i)
            requests.push_back(SendTime(finished));
        StepUntil([&] { return finished == QUEUED_REQUESTS; });
    }
    state.counters["requests/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * QUEUED_REQUESTS, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QueueThroughput500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
