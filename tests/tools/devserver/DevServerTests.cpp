/*
 * Runs the development server inside the test program and as a separate executable, and checks its
 * answers over loopback HTTP. Fetch sends requests through the shared WebRequestManager and drives
 * it with PumpUntil, while RawGet and RawExchange use a plain blocking socket where the exact
 * bytes matter. The fixture gives each test a fresh folder and a server that is not started yet,
 * so routes can be registered before Start and faults injected after it. The executable tests go
 * through DevServerProcess or a shell command and look at the exit status, the output or the
 * served files.
 */
#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "Net/WebRequest.h"
#include "Net/WebRequestManager.h"
#include "content/ContentBuilder.h"
#include "content/ContentHashes.h"
#include "devserver/DevServerProcess.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;
using Engine::WebRequest;
using Engine::WebRequestManager;

// Bounds PumpUntil together with WAIT_MS: 3000 rounds of 10 ms come to about 30 seconds when each
// Wait lasts its full time.
constexpr int FRAME_LIMIT = 3000;
constexpr int WAIT_MS = 10;

// Pumps before it asks `done`, so a condition that already holds still costs one Pump but no Wait.
// False means the frame limit ran out; callers usually assert on the result, so a hung request
// fails the test instead of blocking it.
bool PumpUntil(const std::function<bool()>& done) {
    auto& manager = WebRequestManager::Instance();
    for (int frame = 0; frame < FRAME_LIMIT; ++frame) {
        manager.Pump();
        if (done()) return true;
        manager.Wait(WAIT_MS);
    }
    return false;
}

// The outcome of a request, copied out because the WebRequest is local to Fetch and ends with it.
struct Fetched {
    long status = 0;
    std::string body;
    bool networkError = false;
};

// Failures to send or to finish are reported with EXPECT, which does not stop the test: the caller
// still gets whatever the request holds and its own checks run too. A body passed along with GET
// is ignored.
Fetched Fetch(const std::string& url, const std::string& method = "GET", const std::string& body = {}) {
    WebRequest request(url, method);
    if (method != "GET") request.SetUploadData(body);
    // The route test echoes this header back, which shows that request headers reach a handler.
    request.SetRequestHeader("X-Test", "yes");
    EXPECT_TRUE(request.Send().Ok());
    EXPECT_TRUE(PumpUntil([&] { return request.IsDone(); }));
    return {request.ResponseCode(), request.Text(), request.IsNetworkError()};
}

// Sends `request` as is on a fresh connection and returns every byte the server sends until it
// closes (or goes quiet for a while), so tests see the answer exactly as written on the wire.
std::string RawExchange(int port, const std::string& request) {
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_GE(sock, 0);
    // After ten quiet seconds recv returns -1, which ends the read loop just as an orderly close
    // does with 0. A server that keeps the connection open therefore slows the test down but does
    // not hang it.
    timeval quiet{10, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &quiet, sizeof(quiet));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    // A refused connection or a short send leaves `received` empty, so the failure shows in the
    // caller's checks. MSG_NOSIGNAL keeps a closed peer from killing the test program with
    // SIGPIPE.
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::send(sock, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (ssize_t n; (n = ::recv(sock, buffer, sizeof(buffer), 0)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(sock);
    return received;
}

// `Connection: close` asks the server to end the connection after its answer; without it
// RawExchange would read on until its timeout.
std::string RawGet(int port, const std::string& path) {
    return RawExchange(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// What follows the header block of a raw answer.
std::string BodyOf(const std::string& raw) {
    // Looks for the first blank line only. An answer without one yields a marker text instead of
    // an empty string, so a broken answer cannot pass a check for an empty body.
    auto end = raw.find("\r\n\r\n");
    return end == std::string::npos ? std::string("<no header end>") : raw.substr(end + 4);
}

// Each test gets its own temporary folder with two small files and a settings file. The server is
// left stopped because some tests need a different root or must add routes first.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and
        // `_root` can take the name only after the call.
        char pattern[] = "/tmp/devserver-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _root = pattern;
        std::ofstream(_root / "a.txt") << "file a";
        std::ofstream(_root / "b.txt") << "file b";
        fs::create_directories(_root / "App/Client/1.0.0");
        // The host placeholder appears twice, once followed by a path and once alone, so a
        // replacement that stops after the first one is noticed.
        std::ofstream(_root / "App/Client/1.0.0/setting.json")
            << R"({"resourceUrl":"{host}/assets","x":"{host}"})";
    }
    void TearDown() override {
        WebRequestManager::Reset();
        _server.Stop();
        // With an error code, remove_all reports a failed deletion here instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(_root, ec);
    }

    fs::path _root;
    DevServer _server;
};

TEST(DevServerPaths, OnlyPlainRelativeSegmentsNameAFile) {
    struct Case {
        const char* path;
        bool safe;
    };
    // A path passes when it starts with a slash and each segment after it is an ordinary name.
    // Empty segments (from "//" or a slash at the end), "." and "..", names with a leading dot and
    // backslashes are all refused.
    const Case cases[] = {
        {"/a.txt", true},      {"/assets/1/Android/initial/ab12", true},
        {"/", false},          {"", false},
        {"a.txt", false},      {"/../etc/passwd", false},
        {"/a/../../b", false}, {"/a/./b", false},
        {"/a//b", false},      {"/a/", false},
        {"/.hidden", false},   {"/a\\..\\b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsSafeContentPath(c.path), c.safe);
    }
    // The length is given because a view made from the plain literal would end at the zero byte
    // and test only "/a".
    EXPECT_FALSE(IsSafeContentPath(std::string_view("/a\0b", 4)));
}

TEST_F(DevServerTest, ServesFilesAndFillsTheHostIntoTheSettingsFile) {
    // No port is passed, so the server chooses one; Port() and BaseUrl() are read after Start for
    // that reason.
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    EXPECT_GT(_server.Port(), 0);
    EXPECT_EQ(_server.BaseUrl(), "http://127.0.0.1:" + std::to_string(_server.Port()));
    auto settings = Fetch(_server.BaseUrl() + "/App/Client/1.0.0/setting.json");
    EXPECT_EQ(settings.status, 200);
    EXPECT_EQ(settings.body,
              R"({"resourceUrl":")" + _server.BaseUrl() + R"(/assets","x":")" + _server.BaseUrl() + "\"}");
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/a.txt").body, "file a");
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/missing.txt").status, 404);
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/App/Client").status, 404) << "folders are not listed";
    // The file exists, so it is the method that is refused, not the path.
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/a.txt", "PUT", "x").status, 405);
}

TEST_F(DevServerTest, ServesABuiltContentTreeAtTheAddressesTheClientComposes) {
    ContentOptions options;
    // A scramble key is set so that the served bundle differs from the plain built one. The hash
    // is taken over the scrambled bytes, so the comparison at the end needs no unscrambling.
    options.scrambleKey = 61;
    options.scrambleLength = 256;
    ContentBuilder builder(options);
    builder.AddResourceVersion("3").AddAssetBundle("initial/common", "initial").AddText("t", "text");
    fs::path tree = _root / "tree";
    auto report = builder.Build(tree.string());
    ASSERT_TRUE(report.Ok());
    ASSERT_TRUE(_server.Start(tree.string()).Ok());

    // Build places files under resource root, version, platform and catalogue, and the URL repeats
    // that order below the base URL.
    std::string downloadRoot = _server.BaseUrl() + "/assets/3/Android/initial";
    auto catalogue = Fetch(downloadRoot + "/" + CatalogueFileName("initial"));
    ASSERT_EQ(catalogue.status, 200);
    const BuiltBundle* common = report.Value().Find("3", "initial/common");
    ASSERT_TRUE(common);
    // A catalogue row is id, name, hash, type and size. Matching from the name to the comma after
    // the type leaves the id and the size open.
    EXPECT_NE(catalogue.body.find("initial/common," + common->hash + ",assetBundle,"), std::string::npos);

    // Uses a WebRequest directly because the hash needs the raw bytes from Data(), which Fetch
    // does not return.
    WebRequest bundle(downloadRoot + "/" + common->hash);
    ASSERT_TRUE(bundle.Send().Ok());
    ASSERT_TRUE(PumpUntil([&] { return bundle.IsDone(); }));
    // The file is named after its hash, so hashing the received bytes again shows that binary
    // content arrives unchanged.
    EXPECT_EQ(AcceptanceHash("initial/common", bundle.Data()), common->hash);
}

TEST_F(DevServerTest, FaultsHitMatchingPathsForTheirCount) {
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    _server.InjectFault(DevFault::WithStatus("/a*", 503, 2));
    _server.InjectFault(DevFault::WithStatus("/b.txt", 403, DevFault::EVERY_REQUEST));
    struct Step {
        const char* path;
        long status;
    };
    // The first fault allows two hits: /a.txt gets 503 twice and 200 the third time. The requests
    // for /b.txt in between match only their own fault, so they take nothing from that count.
    const Step steps[] = {{"/a.txt", 503}, {"/b.txt", 403}, {"/a.txt", 503},
                          {"/a.txt", 200}, {"/b.txt", 403}, {"/App/Client/1.0.0/setting.json", 200}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.path);
        EXPECT_EQ(Fetch(_server.BaseUrl() + step.path).status, step.status);
    }
    _server.ClearFaults();
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/b.txt").status, 200);

    auto records = _server.Requests();
    // Six steps and the fetch after ClearFaults make seven records. Index 3 is the third request
    // for /a.txt, which no fault touched, so its fault name is empty.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0].fault, "status");
    EXPECT_EQ(records[3].fault, "");
    EXPECT_EQ(records[3].method, "GET");
    // The pattern is case-sensitive: "/App/..." does not match "/a*", which leaves the three
    // requests for /a.txt.
    EXPECT_EQ(_server.RequestCount("/a*"), 3u);
}

TEST_F(DevServerTest, AnswersWithoutABodySendNoBytesAfterTheirHeaders) {
    // The handler sets a body on a 304 on purpose; the server has to drop it.
    _server.Route("GET", "/api/cached", [](const DevRequest&) {
        DevResponse response;
        response.status = 304;
        response.body = "ignored";
        return response;
    });
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    struct Case {
        const char* path;
        int status;
        bool body;
    };
    const Case cases[] = {{"/a.txt", 304, false}, {"/a.txt", 204, false}, {"/a.txt", 403, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // No count is given, and the table relies on such a fault being used up by one request:
        // each round must see its own status and not the one before.
        _server.InjectFault(DevFault::WithStatus(c.path, c.status));
        auto raw = RawGet(_server.Port(), c.path);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(raw.rfind("HTTP/1.1 " + std::to_string(c.status) + " ", 0), 0u) << raw;
        EXPECT_EQ(BodyOf(raw).empty(), !c.body) << raw;
    }
    auto routed = RawGet(_server.Port(), "/api/cached");
    EXPECT_EQ(routed.rfind("HTTP/1.1 304 ", 0), 0u) << routed;
    EXPECT_EQ(BodyOf(routed), "") << routed;

    // On a reused connection the next answer is read intact after a 304.
    _server.InjectFault(DevFault::WithStatus("/a.txt", 304));
    // Both requests go out in one write, and only the second asks for the close. Body bytes sent
    // after the 304 would land in front of the second status line and show up in the first part of
    // the split below.
    auto reused = RawExchange(_server.Port(),
                              "GET /a.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                              "GET /b.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    auto second = reused.find("HTTP/1.1 200 ");
    ASSERT_NE(second, std::string::npos) << reused;
    EXPECT_EQ(BodyOf(reused.substr(0, second)), "") << reused;
    EXPECT_EQ(BodyOf(reused.substr(second)), "file b");
}

TEST_F(DevServerTest, ACutWithoutLengthEndsHalfTheBodyWithAPlainClose) {
    std::ofstream(_root / "ten.bin") << "0123456789";
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    _server.InjectFault(DevFault::CutWithoutLength("/ten.bin"));
    auto raw = RawGet(_server.Port(), "/ten.bin");
    EXPECT_EQ(raw.rfind("HTTP/1.1 200 ", 0), 0u) << raw;
    // Without a length the close is what ends the body, so a client cannot tell that five of the
    // ten bytes are missing. The fetch below therefore reports status 200 and no network error.
    EXPECT_EQ(raw.find("Content-Length"), std::string::npos) << raw;
    EXPECT_EQ(BodyOf(raw), "01234");

    // The transport sees a complete answer.
    _server.InjectFault(DevFault::CutWithoutLength("/ten.bin"));
    auto fetched = Fetch(_server.BaseUrl() + "/ten.bin");
    EXPECT_FALSE(fetched.networkError);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, "01234");
    EXPECT_EQ(_server.Requests().back().fault, "cut-without-length");
}

TEST_F(DevServerTest, AStallAfterSomeBytesHoldsTheConnectionThenSendsTheRest) {
    std::ofstream(_root / "ten.bin") << "0123456789";
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    // A short pause after four bytes must not change the result: the whole body still arrives.
    _server.InjectFault(DevFault::StallAfter("/ten.bin", 4, 0.05));
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/ten.bin").body, "0123456789");

    _server.InjectFault(DevFault::StallAfter("/ten.bin", 4, 600.0));
    WebRequest held(_server.BaseUrl() + "/ten.bin");
    ASSERT_TRUE(held.Send().Ok());
    // The test for IsDone ends the wait early when the request fails, instead of running to the
    // frame limit.
    ASSERT_TRUE(PumpUntil([&] { return held.DownloadedBytes() >= 4 || held.IsDone(); }));
    // With a condition that is true at once, each call is exactly one Pump without waiting. The
    // five rounds give the client a chance to take in further bytes, and the count must stay at 4.
    for (int frame = 0; frame < 5; ++frame)
        PumpUntil([] { return true; });
    EXPECT_EQ(held.DownloadedBytes(), 4u);
    EXPECT_FALSE(held.IsDone());
    EXPECT_EQ(_server.ActiveConnections(), 1);
    _server.Stop();
    // Stop closes the held connection after 4 of 10 bytes, so the request finishes, but as a
    // network error.
    ASSERT_TRUE(PumpUntil([&] { return held.IsDone(); }));
    EXPECT_TRUE(held.IsNetworkError());
}

TEST_F(DevServerTest, RoutesAnswerTheirMethodAndPathAndSeeTheRequest) {
    // Header names reach the handler in lower case: Fetch sends "X-Test" and `at("x-test")` would
    // throw if the key were missing. The query comes without its question mark.
    _server.Route("POST", "/api/user/login", [](const DevRequest& request) {
        DevResponse response;
        response.headers = {{"x-session-key", "k1"}};
        response.body = request.body + "|" + request.headers.at("x-test") + "|" + request.query;
        return response;
    });
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    auto posted = Fetch(_server.BaseUrl() + "/api/user/login?v=2", "POST", R"({"d":1})");
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, R"({"d":1}|yes|v=2)");
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/api/user/login").status, 404) << "GET falls through to the files";
    // Without a matching route a GET is looked up as a file and gives 404, while a POST gives 405.
    EXPECT_EQ(Fetch(_server.BaseUrl() + "/api/other", "POST", "{}").status, 405);

    // Unlike CutWithoutLength, Truncate is visible to the client as a network error.
    _server.InjectFault(DevFault::Truncate("/api/*"));
    EXPECT_TRUE(Fetch(_server.BaseUrl() + "/api/user/login", "POST", "0123456789").networkError)
        << "body faults apply to routed answers too";
}

TEST_F(DevServerTest, StopCutsStalledAndTricklingTransfers) {
    // 1 << 20 is 1048576 bytes, enough for the slowed transfer to be still running when Stop is
    // called.
    std::vector<std::uint8_t> big(1 << 20, 7);
    std::ofstream(_root / "big.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(big.data()), big.size());
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    _server.InjectFault(DevFault::Stall("/a.txt", 600.0));
    _server.InjectFault(DevFault::Slow("/big.bin", 1024));
    WebRequest stalled(_server.BaseUrl() + "/a.txt");
    WebRequest trickling(_server.BaseUrl() + "/big.bin");
    ASSERT_TRUE(stalled.Send().Ok());
    ASSERT_TRUE(trickling.Send().Ok());
    // Stopping earlier would prove little: both requests must have reached the server, and the
    // slow one must already have delivered part of its body.
    ASSERT_TRUE(PumpUntil([&] { return _server.RequestCount() == 2 && trickling.DownloadedBytes() > 0; }));
    EXPECT_EQ(_server.ActiveConnections(), 2);

    // Not a speed goal: without the cut-off Stop() would wait ten minutes.
    auto start = std::chrono::steady_clock::now();
    _server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(_server.IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return stalled.IsDone() && trickling.IsDone(); }));
    // This request had part of its body, so the cut must show as an error. For the stalled one the
    // test asks only that it finishes.
    EXPECT_TRUE(trickling.IsNetworkError());
    EXPECT_EQ(_server.ActiveConnections(), 0);
}

TEST_F(DevServerTest, StartFailsForAMissingRootATakenPortOrASecondStart) {
    // A failed Start must leave the server usable, as the next line starts the same object.
    EXPECT_FALSE(_server.Start((_root / "absent").string()).Ok());
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    EXPECT_FALSE(_server.Start(_root.string()).Ok());
    DevServer other;
    // The port is held by the running `_server`, so a second instance cannot take it.
    EXPECT_FALSE(other.Start(_root.string(), _server.Port()).Ok());
}

TEST_F(DevServerTest, TheExecutableServesUntilTerminated) {
    DevServerProcess process;
    ASSERT_TRUE(process.Start(DEVSERVER_EXECUTABLE, _root.string()).Ok());
    EXPECT_GT(process.Port(), 0);
    auto settings = Fetch(process.BaseUrl() + "/App/Client/1.0.0/setting.json");
    EXPECT_EQ(settings.status, 200);
    EXPECT_NE(settings.body.find(process.BaseUrl() + "/assets"), std::string::npos);
    WebRequestManager::Reset();
    EXPECT_EQ(process.Stop(), 0);
    EXPECT_FALSE(process.IsRunning());
}

// The exit status and the output of a shell command that ends by itself.
std::pair<int, std::string> RunToExit(const std::string& command) {
    // popen captures standard output only, so a caller that needs error messages adds "2>&1". The
    // command goes through the shell, which splits it at spaces. The status is -1 when the pipe
    // cannot be opened or the command does not exit normally, for example when a signal ends it.
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string output;
    char buffer[256];
    // Reads to the end of the output before pclose waits for the command, so a long output cannot
    // block it on a full pipe.
    while (std::size_t n = std::fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST_F(DevServerTest, WithoutMasterTablesTheExecutableSaysWhichFolderItNeeds) {
    // A built content tree: the API content, no master tables.
    fs::copy(CONTENT_API, _root / "api", fs::copy_options::recursive);
    // This folder exists but holds no tables, which differs from the first case, where the folder
    // itself is absent.
    const fs::path empty = _root / "nomaster";
    fs::create_directories(empty);
    struct Case {
        std::string arguments;
        fs::path missing;
        std::string reason;
    };
    // Without --master the executable looks for "master" beside "api" in the root, and the message
    // explains who needs it. With --master the message blames the given folder instead.
    const Case cases[] = {
        {"", _root / "master", "the API content in " + (_root / "api").string() + " needs them"},
        {"--master " + empty.string(), empty, "--master names no folder of master tables"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        auto [status, output] = RunToExit(std::string(DEVSERVER_EXECUTABLE) + " --root " + _root.string() +
                                          " --port 0 --quiet " + c.arguments + " 2>&1");
        EXPECT_EQ(status, 2);
        // The whole output is compared, so even with --quiet the message must appear, and nothing
        // else may be printed.
        EXPECT_EQ(output,
                  "devserver: no master tables in " + c.missing.string() + " (no " +
                      (c.missing / "quest" / "main.csv").string() + "); " + c.reason +
                      ": pass --master DIR with the master tables (content/master of the source tree)\n");
    }
    // With them it starts.
    DevServerProcess process;
    ASSERT_TRUE(process.Start(DEVSERVER_EXECUTABLE, _root.string(), {"--master", CONTENT_MASTER}).Ok());
    WebRequestManager::Reset();
    EXPECT_EQ(process.Stop(), 0);
}

TEST_F(DevServerTest, FetchSettingsPrintsTheSettingsFileOfAVersion) {
    ASSERT_TRUE(_server.Start(_root.string()).Ok());
    // The host is passed with a slash at its end, so the tool has to find the settings file for
    // that form too.
    std::string command = std::string(FETCH_SETTINGS_EXECUTABLE) + " --content-host " + _server.BaseUrl() +
                          "/ --app-version 1.0.0";
    auto [status, output] = RunToExit(command);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output,
              R"({"resourceUrl":")" + _server.BaseUrl() + R"(/assets","x":")" + _server.BaseUrl() + "\"}\n");
}

}  // namespace
}  // namespace Tools
