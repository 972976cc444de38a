#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Core/Application.h"
#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"
#include "app/storage/ZelvinSaveData.h"
#include "devserver/DevServer.h"
#include "devserver/DevServerProcess.h"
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

// The processor time the server process has used so far, in microseconds.
double ServerCpuMicros(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) ticks += std::stod(field);
    }
    return ticks * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The server's processor time per iteration, beside the client's own (the benchmark's CPU column).
class ServerCpu {
public:
    explicit ServerCpu(pid_t pid) : _pid(pid), _start(ServerCpuMicros(pid)) {}
    void Report(benchmark::State& state) const {
        state.counters["server CPU us"] =
            (ServerCpuMicros(_pid) - _start) /
            static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    }

private:
    pid_t _pid;
    double _start;
};

// One POST exactly as the API layer sent it, for the transport anchor.
struct RecordedPost {
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// A registered, logged-in player with encryption on, against the dev server's API in its own
// process (so that its threads do not share this one's processor time and memory); "time/get"
// answers carry 64 KiB of payload.
struct Session {
    fs::path root;
    Tools::DevServerProcess server;
    RecordedPost timePost;

    Session() {
        char pattern[] = "/tmp/api-bench-XXXXXX";
        root = mkdtemp(pattern);
        fs::create_directories(root / "content");
        const fs::path extra = root / "extra.json";
        std::ofstream(extra) << "{\"filler\":\"" + std::string(ANSWER_BYTES, 'x') + "\"}";
        if (!server
                 .Start(DEVSERVER_EXECUTABLE, (root / "content").string(),
                        {"--api-key", DEV_API_PRIVATE_KEY, "--quiet", "--extra-payload",
                         "time/get=" + extra.string()})
                 .Ok())
            std::abort();
        Engine::Application::SetHeadless(true);
        Engine::Application::SetDataRoot((root / "data").string());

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
        RecordTimePost();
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

    // One "time/get" sent by the API layer to a recorder instead of the server.
    void RecordTimePost() {
        Tools::DevServer recorder;
        std::optional<RecordedPost> heard;
        recorder.Route("POST", "/api/time/get", [&](const Tools::DevRequest& request) {
            RecordedPost post{"/api/time/get", {}, request.body};
            for (const auto& [name, value] : request.headers) {
                if (name.size() > 2 && (name[0] == 'x' || name[0] == 'X') && name[1] == '-')
                    post.headers.emplace_back(name, value);
            }
            heard = std::move(post);
            return Tools::DevResponse{};
        });
        if (!recorder.Start((root / "content").string()).Ok()) std::abort();
        auto& manager = APIManager::Instance();
        manager.SetBaseURL(recorder.BaseUrl() + "/api");
        bool finished = false;
        auto request = manager.CreateRequest<API::TimeGetRequest>().Value();
        request->Send([&](const auto&) { finished = true; }, [&](auto&, const auto&) { finished = true; });
        StepUntil([&] { return finished; });
        manager.SetBaseURL(server.BaseUrl() + "/api");
        recorder.Stop();
        if (!heard) std::abort();
        timePost = std::move(*heard);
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

// One encrypted request and its 64 KiB encrypted answer, from Send to the success callback.
void BM_EncryptedRoundTrip64KiB(benchmark::State& state) {
    ServerCpu server(Session::Get().server.Pid());
    for (auto _ : state) {
        int finished = 0;
        auto request = SendTime(finished);
        StepUntil([&] { return finished == 1; });
    }
    server.Report(state);
}
BENCHMARK(BM_EncryptedRoundTrip64KiB)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The anchor: the same POST (same headers and body, sent by the same frame loop) and the same
// answer bytes, through the web request alone. The server answers a request id it has seen from
// its store of answers, so it skips building and encrypting the answer that the round trip above
// waits for.
void BM_SamePostThroughWebRequest(benchmark::State& state) {
    auto& session = Session::Get();
    const auto& post = session.timePost;
    std::size_t answerBytes = 0;
    ServerCpu server(session.server.Pid());
    for (auto _ : state) {
        Engine::WebRequest request(session.server.BaseUrl() + post.path, "POST");
        for (const auto& [name, value] : post.headers)
            request.SetRequestHeader(name, value);
        request.SetRequestHeader("Content-Type", "application/json");
        request.SetUploadData(post.body);
        if (!request.Send().Ok()) state.SkipWithError("send failed");
        StepUntil([&] { return request.IsDone(); });
        if (request.IsNetworkError() || request.ResponseCode() != 200) state.SkipWithError("post failed");
        answerBytes = request.Data().size();
    }
    server.Report(state);
    state.counters["answer bytes"] = static_cast<double>(answerBytes);
}
BENCHMARK(BM_SamePostThroughWebRequest)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The anchor of the queue: 500 of the same POST through the web request alone, five at a time,
// each finished one replaced from its completion.
void BM_SamePost500FiveAtATime(benchmark::State& state) {
    auto& session = Session::Get();
    const auto& post = session.timePost;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Engine::WebRequest>> requests;
        requests.reserve(QUEUED_REQUESTS);
        int finished = 0;
        bool failed = false;
        std::function<void()> sendNext = [&] {
            if (requests.size() >= static_cast<std::size_t>(QUEUED_REQUESTS)) return;
            auto& request = *requests.emplace_back(
                std::make_unique<Engine::WebRequest>(session.server.BaseUrl() + post.path, "POST"));
            for (const auto& [name, value] : post.headers)
                request.SetRequestHeader(name, value);
            request.SetRequestHeader("Content-Type", "application/json");
            request.SetUploadData(post.body);
            request.SetOnCompleted([&, r = &request] {
                failed = failed || r->IsNetworkError() || r->ResponseCode() != 200;
                ++finished;
                sendNext();
            });
            failed = failed || !request.Send().Ok();
        };
        for (int i = 0; i < 5; ++i)
            sendNext();
        StepUntil([&] { return finished == QUEUED_REQUESTS || failed; });
        if (failed) state.SkipWithError("a post failed");
    }
    state.counters["requests/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * QUEUED_REQUESTS, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SamePost500FiveAtATime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
