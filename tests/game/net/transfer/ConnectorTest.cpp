/*
 * Checks how the HTTP connectors report one transfer: success or error, body, progress, timeout
 * and abort. Each test sends through SendRecording, which writes the callbacks into an Outcome,
 * and then steps frames until the outcome is done. Web connectors talk to a loopback server that
 * can be told to stall or slow down, while the streaming assets connector reads from a temporary
 * package folder. The two kinds differ on abort and on missing files, and the tests pin down both
 * behaviours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "NetTestSupport.h"
#include "Time/Time.h"
#include "net/transfer/KilnWebRequestBufferConnector.h"
#include "net/transfer/KilnWebRequestConnectorFactory.h"
#include "net/transfer/KilnWebRequestHandlerFileConnector.h"
#include "net/transfer/StreamingAssetsConnector.h"

namespace {

using namespace Zelvin::Networking::HTTP;
using Tools::DevFault;
using Tools::DevRequest;
using Tools::DevResponse;
using Zelvin::Bytes;

// What one Send reported.
struct Outcome {
    // Counters rather than flags, so that a callback that fires twice is noticed.
    int successes = 0;
    int errors = 0;
    std::optional<ResponseData> response;
    std::optional<ErrorResponseData> error;
    std::vector<std::pair<float, float>> progress;

    [[nodiscard]] bool Done() const { return successes + errors > 0; }
};

// The callbacks refer to the outcome, so it has to outlive the transfer. Progress is hooked up
// before Send so that no early report is missed.
void SendRecording(IConnector& connector, Outcome& outcome) {
    connector.SetOnProgress([&outcome](float prev, float now) { outcome.progress.emplace_back(prev, now); });
    connector.Send(
        [&outcome](const ResponseData& response) {
            ++outcome.successes;
            outcome.response = response;
        },
        [&outcome](const ErrorResponseData& error) {
            ++outcome.errors;
            outcome.error = error;
        },
        false);
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class ConnectorTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        WriteContent("hello.txt", "hello");
        server.Route("GET", "/status", [](const DevRequest& request) {
            DevResponse response;
            // Takes what follows the equals sign, so "code=404" gives 404. The query must hold a
            // number there, or std::stoi throws.
            response.status = std::stoi(request.query.substr(request.query.find('=') + 1));
            response.contentType = "text/plain";
            response.headers = {{"x-session-key", "abc"}};
            // No body where HTTP allows none, or it would spoil the kept-alive connection.
            if (response.status != 204 && response.status != 304) response.body = "body";
            return response;
        });
    }

    std::shared_ptr<KilnWebRequestConnector> Buffer(const std::string& path) {
        return std::make_shared<KilnWebRequestBufferConnector>(Url(path), HTTPMethod::Get);
    }
};

TEST_F(ConnectorTest, StatusDecidesSuccessOrErrorAndEachSendReportsOnce) {
    struct Case {
        int status;
        bool success;
    };
    // Both ends of the 2xx range count as success, and so does 304, though it is outside that
    // range.
    const Case cases[] = {{200, true}, {204, true}, {299, true}, {304, true}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Outcome outcome;
        // The temporary shared_ptr is gone after this statement, so the transfer has to keep its
        // connector alive by itself.
        SendRecording(*Buffer("/status?code=" + std::to_string(c.status)), outcome);
        ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
        // Extra frames after the first report give a wrong second one the chance to show up.
        Step(3);
        EXPECT_EQ(outcome.successes + outcome.errors, 1);
        if (c.success) {
            ASSERT_TRUE(outcome.response);
            EXPECT_EQ(outcome.response->statusCode, c.status);
            ASSERT_TRUE(outcome.response->headers);
            // Looked up in another case than the server wrote it.
            EXPECT_EQ(outcome.response->headers->at("X-Session-Key"), "abc");
        } else {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->statusCode, c.status);
            EXPECT_EQ(outcome.error->result, HTTPResult::Error);
            EXPECT_FALSE(outcome.error->message.empty());
        }
    }
}

TEST_F(ConnectorTest, BufferConnectorHandsOverTheBodyAndReportsProgressToOne) {
    Outcome outcome;
    SendRecording(*Buffer("/hello.txt"), outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(Text(outcome.response->data), "hello");
    ASSERT_FALSE(outcome.progress.empty());
    // Each pair holds the previous and the new value, so the first starts at 0 and the last ends
    // at 1.
    EXPECT_FLOAT_EQ(outcome.progress.front().first, 0.0f);
    EXPECT_FLOAT_EQ(outcome.progress.back().second, 1.0f);
}

TEST_F(ConnectorTest, TimeoutIsCutToWholeSecondsAndCountsFramesWithoutProgress) {
    // The stall lasts far longer than the timeout, so only the timeout can end this transfer.
    server.InjectFault(DevFault::Stall("/hello.txt", 60.0));
    auto connector = Buffer("/hello.txt");
    connector->SetTimeout(12.7f);
    EXPECT_FLOAT_EQ(connector->timeout(), 12.0f);
    Outcome outcome;
    SendRecording(*connector, outcome);
    RunFor(11.5);
    EXPECT_FALSE(outcome.Done());
    // This brings the total to 12.5 seconds, past the cut value of 12 but short of 12.7. A timeout
    // kept at its fraction, or rounded up to 13, would still be silent here.
    RunFor(1.0);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.error->result, HTTPResult::TimedOut);
    EXPECT_EQ(outcome.error->message, "TimeOut");
}

TEST_F(ConnectorTest, ATransferThatKeepsMovingOutlastsItsTimeout) {
    // 1000 bytes at 1000 bytes a second, a chunk each tenth of a second: about a second of real
    // time. Each loop below lets half a second of frames pass and then waits for the next chunk,
    // so the transfer spans more frame time than its timeout while no gap reaches it.
    WriteContent("slow.bin", std::string(1000, 'x'));
    server.InjectFault(DevFault::Slow("/slow.bin", 1000));
    auto connector = Buffer("/slow.bin");
    connector->SetTimeout(2.0f);
    Outcome outcome;
    SendRecording(*connector, outcome);
    double start = Engine::Time::UnscaledTime();
    // The bound of 400 rounds ends the loop if the transfer never finishes, and the assertion
    // below then prints "no answer".
    for (int i = 0; i < 400 && !outcome.Done(); ++i) {
        Step(30);
        Engine::WebRequestManager::Instance().Wait(200);
    }
    ASSERT_TRUE(outcome.response) << (outcome.error ? outcome.error->message : "no answer");
    EXPECT_EQ(outcome.response->data.size(), 1000u);
    // More than 3 seconds of frame time against a timeout of 2 shows that the limit applies to the
    // gap between chunks and not to the whole transfer.
    EXPECT_GT(Engine::Time::UnscaledTime() - start, 3.0);
}

TEST_F(ConnectorTest, AbortReportsAbortedOnce) {
    server.InjectFault(DevFault::Stall("/hello.txt", 60.0));
    auto connector = Buffer("/hello.txt");
    Outcome outcome;
    SendRecording(*connector, outcome);
    Step(2);
    connector->Abort();
    // Abort doesn't call back from within itself; the error arrives in a later frame.
    EXPECT_FALSE(outcome.Done());
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    Step(3);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.error->result, HTTPResult::Aborted);
}

TEST_F(ConnectorTest, ADroppedConnectorStillReports) {
    Outcome outcome;
    // Nobody holds the connector after this line, yet its report must still come.
    SendRecording(*Buffer("/hello.txt"), outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    EXPECT_EQ(outcome.successes, 1);
}

TEST_F(ConnectorTest, FileConnectorWritesTheBodyIntoNewFoldersAndReportsAPlaceholder) {
    auto target = dataRoot.Path() / "cache" / "nested" / "hello.bin";
    auto connector = std::make_shared<KilnWebRequestHandlerFileConnector>(Url("/hello.txt"), target.string(),
                                                                          HTTPMethod::Get);
    // The folders exist as soon as the connector is built, before anything is sent.
    EXPECT_TRUE(std::filesystem::is_directory(target.parent_path()));
    Outcome outcome;
    SendRecording(*connector, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    ASSERT_TRUE(outcome.response);
    // The body goes to the file alone. The response carries a single zero byte, so callers must
    // read the file and not this data.
    EXPECT_EQ(outcome.response->data, Bytes{0});
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello");
}

TEST_F(ConnectorTest, FactoryMakesBufferConnectorsForTheMethod) {
    server.Route("POST", "/echo", [](const DevRequest& request) {
        DevResponse response;
        response.body = request.method + ":" + request.body;
        return response;
    });
    KilnWebRequestConnectorFactory factory;
    auto connector = factory.CreateConnector(Url("/echo"), HTTPMethod::Post);
    // The factory returns a more general pointer, so the cast checks which connector was really
    // made.
    ASSERT_TRUE(std::dynamic_pointer_cast<KilnWebRequestBufferConnector>(connector));
    connector->SetRawData(Bytes{'{', '}'});
    Outcome outcome;
    SendRecording(*connector, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    ASSERT_TRUE(outcome.response);
    // The route echoes method and body, so one comparison shows that both the POST and the raw
    // data arrived.
    EXPECT_EQ(Text(outcome.response->data), "POST:{}");
}

class StreamingAssetsConnectorTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        Engine::Application::SetPackagePath(package.String());
        std::filesystem::create_directories(package.Path());
    }
    // The file's path follows "!/assets/", and the part before it names the package. The tests put
    // their files straight into the streaming assets folder, where the connector finds them under
    // that path.
    std::string PackageUrl(const std::string& path) const {
        return "jar:file://" + Engine::Application::StreamingAssetsPath() + "!/assets/" + path;
    }
    TestSupport::TempDir package;
};

// A missing file is a success with status 200 and no data, so a caller can't tell it from an empty
// file. Headers are left unset in both cases.
TEST_F(StreamingAssetsConnectorTest, ReadsPackageFilesAndMissingOnesAsEmptyData) {
    std::ofstream(std::filesystem::path(Engine::Application::StreamingAssetsPath()) / "catalogue.csv")
        << "a,b";
    struct Case {
        const char* path;
        const char* body;
    };
    const Case cases[] = {{"catalogue.csv", "a,b"}, {"missing.csv", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto connector = std::make_shared<StreamingAssetsConnector>(PackageUrl(c.path), HTTPMethod::Get);
        Outcome outcome;
        SendRecording(*connector, outcome);
        // Even a local read must not report from inside Send.
        EXPECT_FALSE(outcome.Done());
        ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.errors, 0);
        ASSERT_TRUE(outcome.response);
        EXPECT_EQ(outcome.response->statusCode, 200);
        EXPECT_FALSE(outcome.response->headers);
        EXPECT_EQ(Text(outcome.response->data), c.body);
        // A progress callback is accepted and hears the whole read at its end.
        ASSERT_EQ(outcome.progress.size(), 1u);
        EXPECT_EQ(outcome.progress[0], std::make_pair(0.0f, 1.0f));
    }
}

// Unlike the web connectors, which report an Aborted error, this one ends an aborted read as a
// success with empty data.
TEST_F(StreamingAssetsConnectorTest, AbortEndsTheReadWithNothing) {
    std::ofstream(std::filesystem::path(Engine::Application::StreamingAssetsPath()) / "a.txt") << "abc";
    auto connector = std::make_shared<StreamingAssetsConnector>(PackageUrl("a.txt"), HTTPMethod::Get);
    Outcome outcome;
    SendRecording(*connector, outcome);
    // Called before any frame has passed, so the read has not reported yet and "abc" must not be
    // handed over.
    connector->Abort();
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(outcome.response->data.empty());
}

}  // namespace
