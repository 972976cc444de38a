/*
 * Runs WebRequest end to end against a local DevServer that serves a temporary directory and can
 * be told to misbehave. The fixture writes the files, adds the routes, starts the server and
 * afterwards resets the shared WebRequestManager. A typical test builds a request, calls Send()
 * and then pumps the manager until IsDone(), because the end of a sent request and its callback
 * are reported by the manager and not by Send(). Faults are injected before the request that
 * should meet them. Other tests cover the idle wait, results posted from other threads, aborts,
 * local files and TLS.
 */
#include "Net/WebRequest.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application.h"
#include "Net/WebRequestManager.h"
#include "devserver/DevServer.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Tools::DevFault;
using Tools::DevRequest;
using Tools::DevResponse;
using Tools::DevServer;

// Together with WAIT_MS this bounds a test: 3000 frames that wait at most 10 ms each give up after
// about 30 seconds, so a transfer that hangs becomes a failed assertion.
constexpr int FRAME_LIMIT = 3000;
constexpr int WAIT_MS = 10;
// These 8 MiB have to stay below the default limit for bodies kept in memory, because some tests
// receive big.bin into Data() without raising that limit.
constexpr std::size_t BIG_SIZE = 8 * 1024 * 1024;

// One frame: pump, then wait for socket activity (the engine's own pump never waits).
bool PumpUntil(const std::function<bool()>& done, int frameLimit = FRAME_LIMIT) {
    auto& manager = WebRequestManager::Instance();
    for (int frame = 0; frame < frameLimit; ++frame) {
        manager.Pump();
        // The condition is asked after the pump and before the wait, so one that is already met
        // costs no waiting. It runs once per frame, which several tests use to sample progress.
        if (done()) return true;
        manager.Wait(WAIT_MS);
    }
    return false;
}

bool PumpUntilDone(const WebRequest& request, int frameLimit = FRAME_LIMIT) {
    return PumpUntil([&] { return request.IsDone(); }, frameLimit);
}

// The same size and seed give the same bytes, so a test can rebuild an expected body instead of
// storing it: parallel/3.bin is written with seed 13 and later compared with a fresh run of seed
// 13.
std::vector<std::uint8_t> PseudoRandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(generator());
    return bytes;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the caller goes on to serve or compare it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty vector, so a comparison with bytes that are not
// empty also proves that the file exists.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest builds a new fixture for each test, so routes, pending faults and request counts
// start afresh with _server. WebRequestManager and the Application settings are shared by the
// whole process, which is why TearDown has to reset them.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array. _temp is
        // taken from it only after the call, when it holds the real name.
        char pattern[] = "/tmp/net-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _temp = pattern;
        _root = _temp / "root";
        _big = PseudoRandomBytes(BIG_SIZE, 1);
        _small = PseudoRandomBytes(100 * 1024, 2);
        WriteFile(_root / "hello.txt", {'h', 'e', 'l', 'l', 'o', '\n'});
        WriteFile(_root / "big.bin", _big);
        WriteFile(_root / "small.bin", _small);
        for (int i = 0; i < 5; ++i)
            WriteFile(_root / "parallel" / (std::to_string(i) + ".bin"),
                      PseudoRandomBytes(512 * 1024, 10 + i));
        _server.Route("POST", "/echo", Echo);
        _server.Route("PUT", "/echo", Echo);
        _server.Route("PATCH", "/echo", Echo);
        _server.Route("DELETE", "/echo", Echo);
        // One header name is in mixed case and the other in lower case, so lookups that ignore
        // case can be tried against both spellings.
        _server.Route("GET", "/headers", [](const DevRequest&) {
            DevResponse response;
            response.contentType = "text/plain";
            response.headers = {{"X-Custom-Header", "first"}, {"x-session-key", "abc"}};
            response.body = "ok";
            return response;
        });
        ASSERT_TRUE(_server.Start(_root.string()).Ok());
    }

    // The order runs from the user to the used: first the manager with its transfers, then the
    // server, then the files it serves. The error_code overload keeps a failed removal from
    // throwing out of the tear-down.
    void TearDown() override {
        WebRequestManager::Reset();
        Application::ResetSettings();
        _server.Stop();
        std::error_code ec;
        fs::remove_all(_temp, ec);
    }

    // Puts what the server received into one line, as method|x-test|content-type|body, with a dash
    // for a header that did not arrive. A PUT of "put body" with X-Test: yes and no content type
    // set comes back as "PUT|yes|application/octet-stream|put body", which shows the type that the
    // client filled in.
    static DevResponse Echo(const DevRequest& request) {
        DevResponse response;
        response.contentType = "text/plain";
        auto header = request.headers.find("x-test");
        response.body = request.method + "|" + (header == request.headers.end() ? "-" : header->second) +
                        "|" +
                        (request.headers.count("content-type") ? request.headers.at("content-type") : "-") +
                        "|" + request.body;
        return response;
    }

    std::string Url(const std::string& path) const { return _server.BaseUrl() + path; }

    fs::path _temp;
    fs::path _root;
    std::vector<std::uint8_t> _big;
    std::vector<std::uint8_t> _small;
    DevServer _server;
};

TEST_F(WebRequestTest, GetReturnsBodyStatusAndHeadersByAnyCase) {
    WebRequest request(Url("/headers"));
    ASSERT_TRUE(request.Send().Ok());
    // Send() never reports the end itself, so the request is still running here however fast the
    // server is.
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_FALSE(request.IsNetworkError());
    EXPECT_FALSE(request.IsHttpError());
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), "ok");
    EXPECT_EQ(request.GetResponseHeader("x-custom-header"), "first");
    EXPECT_EQ(request.GetResponseHeader("X-CUSTOM-HEADER"), "first");
    EXPECT_EQ(request.GetResponseHeader("X-Session-Key"), "abc");
    EXPECT_EQ(request.GetResponseHeader("content-length"), "2");
    // An absent header gives an empty optional, which callers can tell from a header whose value
    // is empty.
    EXPECT_FALSE(request.GetResponseHeader("X-Missing").has_value());
    EXPECT_FLOAT_EQ(request.DownloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, MethodsCarryTheirBodyAndHeaders) {
    struct Case {
        const char* method;
        std::string body;
        const char* contentType;
        std::string expected;
    };
    // A null contentType leaves the header unset, and the expected text then has
    // application/octet-stream, even for the DELETE with its empty body. The last case sends 3 MiB
    // and gets them echoed, so a large body has to arrive whole in both directions.
    const Case cases[] = {
        {"POST", R"({"d":"x"})", "application/json", R"(POST|yes|application/json|{"d":"x"})"},
        {"PUT", "put body", nullptr, "PUT|yes|application/octet-stream|put body"},
        {"PATCH", "patch", "text/plain", "PATCH|yes|text/plain|patch"},
        {"DELETE", "", nullptr, "DELETE|yes|application/octet-stream|"},
        {"POST", std::string(3 * 1024 * 1024, 'z'), "text/plain",
         "POST|yes|text/plain|" + std::string(3 * 1024 * 1024, 'z')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        WebRequest request(Url("/echo"), c.method);
        request.SetRequestHeader("X-Test", "yes");
        if (c.contentType) request.SetRequestHeader("Content-Type", c.contentType);
        request.SetUploadData(c.body);
        ASSERT_TRUE(request.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request.ResponseCode(), 200);
        EXPECT_EQ(request.Text(), c.expected);
        // An empty upload counts as complete: the DELETE case sends 0 bytes and still expects a
        // progress of 1.
        EXPECT_FLOAT_EQ(request.UploadProgress(), 1.0f);
        EXPECT_EQ(request.UploadedBytes(), c.body.size());
    }
}

TEST_F(WebRequestTest, SetRequestHeaderReplacesTheSameNameInAnyCase) {
    WebRequest request(Url("/echo"), "POST");
    request.SetRequestHeader("X-Test", "first");
    request.SetRequestHeader("x-test", "second");
    request.SetRequestHeader("Content-Type", "text/plain");
    request.SetUploadData("b");
    // The lookup ignores case just as the replacement does. The echoed text below then checks the
    // same value as the server received it.
    EXPECT_EQ(request.GetRequestHeader("X-TEST"), "second");
    ASSERT_TRUE(request.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request.Text(), "POST|second|text/plain|b");
}

TEST_F(WebRequestTest, LargeDownloadToFileReportsProgressAndAppearsOnlyWhenComplete) {
    // Neither cache nor nested exists yet, so the request has to create the parent directories
    // itself.
    fs::path target = _temp / "cache" / "nested" / "big.bin";
    WebRequest request(Url("/big.bin"));
    request.SetDownloadFile(target.string());
    ASSERT_TRUE(request.Send().Ok());
    std::vector<float> progress;
    bool partFileSeen = false;
    ASSERT_TRUE(PumpUntil([&] {
        if (!request.IsDone()) {
            progress.push_back(request.DownloadProgress());
            // The network thread may finish the file before this thread hears of it; never a part.
            std::error_code ec;
            const auto size = fs::file_size(target, ec);
            // A target that does not exist sets ec and is not counted, while one of any size other
            // than 8 MiB is a part. The flag is carried over from frame to frame, so a single
            // sighting is enough to fail the test.
            partFileSeen = partFileSeen || (!ec && size != BIG_SIZE);
        }
        return request.IsDone();
    }));
    ASSERT_FALSE(request.IsNetworkError()) << request.ErrorDetail();
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_FALSE(partFileSeen);
    // The body went to the file and not to memory, yet DownloadedBytes() counts it all the same.
    EXPECT_TRUE(request.Data().empty());
    EXPECT_EQ(request.DownloadedBytes(), BIG_SIZE);
    EXPECT_EQ(ReadFile(target), _big);
    // A download is the player's own, as the saves are.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(target.string() + ".download"));
    // Equal neighbours count as sorted, so frames in which no bytes arrived are fine and only a
    // step backwards fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(request.DownloadProgress(), 1.0f);
}

// Bodies that arrive on the network thread while the main thread pumps come out whole, and every
// completion runs on the main thread.
TEST_F(WebRequestTest, ConcurrentBodiesArriveIntactAndCompleteOnTheMainThread) {
    fs::path target = _temp / "held.bin";
    // The same 8 MiB travel to a file and to memory at the same time, so bytes that are lost,
    // repeated or out of order show up in one of the two comparisons at the end.
    WebRequest toFile(Url("/big.bin"));
    toFile.SetDownloadFile(target.string());
    WebRequest toMemory(Url("/big.bin"));
    // The callbacks write to this vector without a lock, which holds only while both run on the
    // pumping thread. Comparing it with exactly two copies of this thread's id checks that, and
    // also that two completions ran in all.
    std::vector<std::thread::id> completedOn;
    toFile.SetOnCompleted([&] { completedOn.push_back(std::this_thread::get_id()); });
    toMemory.SetOnCompleted([&] { completedOn.push_back(std::this_thread::get_id()); });
    ASSERT_TRUE(toFile.Send().Ok());
    ASSERT_TRUE(toMemory.Send().Ok());
    ASSERT_TRUE(PumpUntil([&] { return toFile.IsDone() && toMemory.IsDone(); }));
    EXPECT_EQ(completedOn, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    EXPECT_FALSE(toFile.IsNetworkError());
    EXPECT_EQ(toMemory.Data(), _big);
    EXPECT_EQ(ReadFile(target), _big);
}

TEST_F(WebRequestTest, SlowTransferProgressMovesWithTheBytes) {
    _server.InjectFault(DevFault::Slow("/small.bin", 200 * 1024));
    WebRequest request(Url("/small.bin"));
    ASSERT_TRUE(request.Send().Ok());
    // A set keeps each value once, so many frames at the same progress count as one. A request
    // that jumped straight from 0 to 1 would leave it empty; at least three different values in
    // between are required.
    std::set<float> seen;
    ASSERT_TRUE(PumpUntil([&] {
        float p = request.DownloadProgress();
        if (!request.IsDone() && p > 0.0f && p < 1.0f) seen.insert(p);
        return request.IsDone();
    }));
    EXPECT_FALSE(request.IsNetworkError());
    EXPECT_EQ(request.Data(), _small);
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(WebRequestTest, InjectedFaultsGiveTheirOutcome) {
    struct Case {
        const char* name;
        DevFault fault;
        long status;
        WebRequestError error;
        bool bodyIntact;
    };
    // The status and the error are separate answers. A 404 is a complete exchange, so its error is
    // None and only IsHttpError() is true. After a reset or a truncated body the status 200 had
    // already arrived, so the code stays 200 while the error is set. Flipped bytes and an empty
    // body look like full success, and only the comparison with _small tells them apart, so
    // callers that need to know must check the content themselves.
    const Case cases[] = {
        {"403", DevFault::WithStatus("/small.bin", 403), 403, WebRequestError::None, false},
        {"404", DevFault::WithStatus("/small.bin", 404), 404, WebRequestError::None, false},
        {"500", DevFault::WithStatus("/small.bin", 500), 500, WebRequestError::None, false},
        {"503", DevFault::WithStatus("/small.bin", 503), 503, WebRequestError::None, false},
        {"reset", DevFault::Reset("/small.bin"), 200, WebRequestError::ReceiveFailed, false},
        {"truncate", DevFault::Truncate("/small.bin"), 200, WebRequestError::IncompleteBody, false},
        {"flip", DevFault::FlipBytes("/small.bin"), 200, WebRequestError::None, false},
        {"empty", DevFault::EmptyBody("/small.bin"), 200, WebRequestError::None, false},
        {"slow", DevFault::Slow("/small.bin", 1024 * 1024), 200, WebRequestError::None, true},
        {"short stall", DevFault::Stall("/small.bin", 0.2), 200, WebRequestError::None, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An injected fault is used up by the request that meets it, so each case injects its own
        // and nothing is left over for the next one.
        _server.InjectFault(c.fault);
        WebRequest request(Url("/small.bin"));
        ASSERT_TRUE(request.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request.ResponseCode(), c.status);
        EXPECT_EQ(request.Error(), c.error) << request.ErrorDetail();
        EXPECT_EQ(request.IsNetworkError(), c.error != WebRequestError::None);
        EXPECT_EQ(request.IsHttpError(), c.status >= 400);
        EXPECT_EQ(request.Data() == _small, c.bodyIntact);
        // The error text is the status line, such as "HTTP/1.1 404 Not Found". The last branch
        // stands for 503, so another error status in the table would need its own phrase here.
        if (c.status >= 400) {
            EXPECT_EQ(request.ErrorText(), "HTTP/1.1 " + std::to_string(c.status) + " " +
                                               (c.status == 403   ? "Forbidden"
                                                : c.status == 404 ? "Not Found"
                                                : c.status == 500 ? "Internal Server Error"
                                                                  : "Service Unavailable"));
        }
    }
}

TEST_F(WebRequestTest, FlippedBytesDifferInFirstMiddleAndLast) {
    _server.InjectFault(DevFault::FlipBytes("/small.bin"));
    WebRequest request(Url("/small.bin"));
    ASSERT_TRUE(request.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(request));
    // This has to be an ASSERT, because the loop below indexes both buffers up to the size of
    // _small.
    ASSERT_EQ(request.Data().size(), _small.size());
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < _small.size(); ++i) {
        if (request.Data()[i] != _small[i]) differing.push_back(i);
    }
    // For the 102400 bytes of small.bin these are the indexes 0, 51200 and 102399.
    EXPECT_EQ(differing, (std::vector<std::size_t>{0, _small.size() / 2, _small.size() - 1}));
}

TEST_F(WebRequestTest, FailedFileDownloadLeavesTheOldFileAndNoTemporary) {
    fs::path target = _temp / "cache" / "small.bin";
    // These three bytes stand for an earlier good download. They differ from small.bin in length
    // and content, so any write to the target by a failed request would be noticed.
    WriteFile(target, {1, 2, 3});
    const DevFault faults[] = {DevFault::WithStatus("/small.bin", 404), DevFault::Truncate("/small.bin"),
                               DevFault::Reset("/small.bin")};
    for (const auto& fault : faults) {
        SCOPED_TRACE(Tools::DevFaultKindName(fault.kind));
        _server.InjectFault(fault);
        WebRequest request(Url("/small.bin"));
        request.SetDownloadFile(target.string());
        ASSERT_TRUE(request.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(request));
        // Either kind of failure will do, because the 404 is an HTTP error while the truncated and
        // the reset transfer are network errors.
        EXPECT_TRUE(request.IsNetworkError() || request.IsHttpError());
        EXPECT_EQ(ReadFile(target), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_FALSE(fs::exists(target.string() + ".download"));
        // Written in place (a staging file of its own), the failed body leaves no file at all.
        const fs::path staged = _temp / "cache" / "staged.bin";
        // The first request has used up the fault, so it is injected again for the one that writes
        // in place.
        _server.InjectFault(fault);
        WebRequest inPlace(Url("/small.bin"));
        inPlace.SetDownloadFileInPlace(staged.string());
        ASSERT_TRUE(inPlace.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(inPlace));
        EXPECT_TRUE(inPlace.IsNetworkError() || inPlace.IsHttpError());
        EXPECT_FALSE(fs::exists(staged));
        EXPECT_FALSE(fs::exists(staged.string() + ".download"));
    }
}

// A staging file written in place: an answer leaves exactly the body there and nothing beside it
// (its failures are among the failed downloads above).
TEST_F(WebRequestTest, AnInPlaceDownloadWritesOnlyItsPath) {
    fs::path target = _temp / "cache" / "staged.bin";
    WebRequest request(Url("/small.bin"));
    // In place means that the path itself receives the bytes, so it can hold part of a body until
    // the request is done, unlike a target given to SetDownloadFile().
    request.SetDownloadFileInPlace(target.string());
    ASSERT_TRUE(request.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(request));
    ASSERT_FALSE(request.IsNetworkError());
    EXPECT_EQ(ReadFile(target), _small);
    EXPECT_FALSE(fs::exists(target.string() + ".download"));
}

// A buffer handed back by an earlier request: the next body grows into it (its old bytes gone,
// its room kept), so a caller that hands its answers back receives without fresh memory.
TEST_F(WebRequestTest, AHandedBackBufferHoldsOnlyTheNextBody) {
    WebRequest first(Url("/small.bin"));
    ASSERT_TRUE(first.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(first));
    std::vector<std::uint8_t> buffer = first.TakeData();
    ASSERT_EQ(buffer, _small);
    // The capacity and the address are noted before the move, which takes the memory away from
    // buffer. Moving a vector keeps its storage, and the 6 bytes of hello.txt fit easily into room
    // for 100 KiB, so an unchanged address later shows that nothing was allocated anew for the
    // body.
    const std::size_t room = buffer.capacity();
    const std::uint8_t* memory = buffer.data();

    WebRequest second(Url("/hello.txt"));
    second.SetReceiveBuffer(std::move(buffer));
    ASSERT_TRUE(second.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(second));
    ASSERT_FALSE(second.IsNetworkError());
    EXPECT_EQ(second.Text(), "hello\n");
    EXPECT_EQ(second.Data().data(), memory);
    EXPECT_GE(second.Data().capacity(), room);
}

// A body past its limit ends the transfer before more than the limit is kept, through the
// request's own failure, whether the length is announced or only seen as the bytes come; the
// connection is fine for the next request.
TEST_F(WebRequestTest, BodiesPastTheirLimitFailBeforeTheLimitIsBuffered) {
    // small.bin has 100 KiB, so a limit of 64 KiB refuses it. The case with a limit of exactly 100
    // * 1024 shows that a body as large as the limit still passes.
    constexpr std::uint64_t SMALL_LIMIT = 64 * 1024;
    // This has to carry the answer past DEFAULT_MAX_BODY_BYTES, or the default cases would not be
    // refused; if that default is raised, this must follow. The last case uses 300 MiB for the
    // same reason against DEFAULT_MAX_FILE_BYTES.
    constexpr std::size_t EXTRA = std::size_t{64} << 20;
    struct Case {
        const char* name;
        std::optional<DevFault> fault;
        std::uint64_t limit;  // 0: the default
        bool toFile;
        bool refused;
        bool beforeAnyByte;  // refused by the announced length
    };
    // An announced length is refused before any of the body is taken, so DownloadedBytes() must
    // stay 0. Without a length the excess shows only as bytes arrive, so some may have been
    // counted. The cut answer gets a limit of 32 KiB, which it must pass before the cut for
    // BodyTooLarge to be the reported error.
    const Case cases[] = {
        {"announced past the default", DevFault::Oversize("/small.bin", EXTRA), 0, false, true, true},
        {"streamed past the default", DevFault::OversizeWithoutLength("/small.bin", EXTRA), 0, false, true,
         false},
        {"announced past the caller's", std::nullopt, SMALL_LIMIT, false, true, true},
        {"streamed past the caller's", DevFault::CutWithoutLength("/small.bin"), SMALL_LIMIT / 2, false, true,
         false},
        {"exactly the caller's", std::nullopt, 100 * 1024, false, false, false},
        {"file streamed past the caller's", DevFault::OversizeWithoutLength("/small.bin", EXTRA), SMALL_LIMIT,
         true, true, false},
        {"file announced past the default", DevFault::Oversize("/small.bin", std::size_t{300} << 20), 0, true,
         true, true},
    };
    const fs::path target = _temp / "cache" / "limited.bin";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) _server.InjectFault(*c.fault);
        WebRequest request(Url("/small.bin"));
        if (c.toFile) request.SetDownloadFile(target.string());
        if (c.limit) request.SetMaxBodyBytes(c.limit);
        // Read after SetDownloadFile(), because the default depends on where the body goes: a file
        // and memory have different limits.
        const std::uint64_t limit = request.MaxBodyBytes();
        EXPECT_EQ(limit, c.limit    ? c.limit
                         : c.toFile ? WebRequest::DEFAULT_MAX_FILE_BYTES
                                    : WebRequest::DEFAULT_MAX_BODY_BYTES);
        int completions = 0;
        request.SetOnCompleted([&] { ++completions; });
        ASSERT_TRUE(request.Send().Ok());
        // A refused request ends with an empty Data(), so the final state could not show that too
        // much had been held. The largest size seen in any frame is kept for that reason.
        std::uint64_t most = 0;
        ASSERT_TRUE(PumpUntil([&] {
            most = std::max<std::uint64_t>(most, request.Data().size());
            return request.IsDone();
        }));
        EXPECT_EQ(completions, 1);
        EXPECT_LE(most, limit);
        EXPECT_LE(request.DownloadedBytes(), limit);
        if (c.refused) {
            EXPECT_TRUE(request.IsNetworkError());
            EXPECT_EQ(request.Error(), WebRequestError::BodyTooLarge) << request.ErrorDetail();
            EXPECT_EQ(request.ErrorText(), "Received more data than allowed");
            EXPECT_TRUE(request.Data().empty());
            if (c.beforeAnyByte) {
                EXPECT_EQ(request.DownloadedBytes(), 0u);
            }
        } else {
            EXPECT_FALSE(request.IsNetworkError()) << request.ErrorDetail();
            EXPECT_EQ(request.Data(), _small);
        }
        // This holds for every case: both file cases are refused, and the one accepted case
        // receives into memory.
        EXPECT_FALSE(fs::exists(target));
        EXPECT_FALSE(fs::exists(target.string() + ".download"));

        WebRequest next(Url("/small.bin"));
        ASSERT_TRUE(next.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(next));
        EXPECT_FALSE(next.IsNetworkError()) << next.ErrorDetail();
        EXPECT_EQ(next.Data(), _small);
    }
}

// Whatever a completion callback throws stays out of the frame: the pump returns normally and
// the callbacks of the other requests that ended with it still run.
TEST_F(WebRequestTest, ACallbackThatThrowsLeavesThePumpAndTheOtherCallbacks) {
    WebRequest first(Url("/hello.txt"));
    WebRequest second(Url("/hello.txt"));
    int secondRuns = 0;
    first.SetOnCompleted([] { throw std::bad_alloc(); });
    second.SetOnCompleted([&] { ++secondRuns; });
    ASSERT_TRUE(first.Send().Ok());
    ASSERT_TRUE(second.Send().Ok());
    auto& manager = WebRequestManager::Instance();
    // Written out instead of calling PumpUntil, so that each single Pump() is checked for a stray
    // exception.
    for (int frame = 0; frame < FRAME_LIMIT && !(first.IsDone() && second.IsDone()); ++frame) {
        ASSERT_NO_THROW(manager.Pump());
        manager.Wait(WAIT_MS);
    }
    // One more pump after the end must find nothing left to do, so secondRuns has to stay at 1.
    ASSERT_NO_THROW(manager.Pump());
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(WebRequestTest, StalledTransferShowsNoProgressUntilAborted) {
    _server.InjectFault(DevFault::Stall("/small.bin", 60.0));
    fs::path target = _temp / "cache" / "stalled.bin";
    WebRequest request(Url("/small.bin"));
    request.SetDownloadFile(target.string());
    int completions = 0;
    request.SetOnCompleted([&] { ++completions; });
    ASSERT_TRUE(request.Send().Ok());
    // Waits until the server has the request. Without this the zero progress below could simply
    // mean that the transfer had not begun.
    ASSERT_TRUE(PumpUntil([&] { return _server.RequestCount("/small.bin") == 1; }));
    for (int frame = 0; frame < 10; ++frame) {
        WebRequestManager::Instance().Pump();
        WebRequestManager::Instance().Wait(WAIT_MS);
    }
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.DownloadedBytes(), 0u);
    EXPECT_EQ(request.DownloadProgress(), 0.0f);

    // Abort() only marks a running request. The next pump ends it and runs the callback, so code
    // that aborts is never re-entered by its own callback in the middle of the call.
    request.Abort();
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(completions, 0);
    WebRequestManager::Instance().Pump();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request.Error(), WebRequestError::Aborted);
    EXPECT_EQ(request.ErrorText(), "Request aborted");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".download"));
}

TEST_F(WebRequestTest, AbortDuringBodyEndsTheTransferOnTheNextPump) {
    _server.InjectFault(DevFault::Slow("/small.bin", 20 * 1024));
    WebRequest request(Url("/small.bin"));
    int completions = 0;
    request.SetOnCompleted([&] { ++completions; });
    ASSERT_TRUE(request.Send().Ok());
    // Waiting for the first bytes makes the abort fall into the body and not into the connection
    // phase.
    ASSERT_TRUE(PumpUntil([&] { return request.DownloadedBytes() > 0; }));
    request.Abort();
    // A second Abort() must change nothing: after two further pumps the callback has still run
    // exactly once.
    request.Abort();
    EXPECT_FALSE(request.IsDone());
    WebRequestManager::Instance().Pump();
    EXPECT_TRUE(request.IsDone());
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_EQ(request.Error(), WebRequestError::Aborted);
    EXPECT_LT(request.DownloadedBytes(), _small.size());
    WebRequestManager::Instance().Pump();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, AbortBeforeSendEndsAtOnceAndCannotBeSent) {
    WebRequest request(Url("/hello.txt"));
    // A request that was never sent is not in the manager's hands, so it ends right here without a
    // pump.
    request.Abort();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Error(), WebRequestError::Aborted);
    // An aborted request is spent. Send() refuses it through its own result, with AlreadySent,
    // although nothing ever went out; the request keeps its Aborted error.
    auto sent = request.Send();
    ASSERT_FALSE(sent.Ok());
    EXPECT_EQ(sent.GetError().Code<WebRequestError>(), WebRequestError::AlreadySent);
}

TEST_F(WebRequestTest, FiveParallelTransfersRunSideBySide) {
    // The pattern covers all five paths and the last argument lets the fault serve five requests.
    // While the answers are held back the connections overlap, so a peak of 5 is reached only if
    // no transfer has to wait for another.
    _server.InjectFault(DevFault::Stall("/parallel/*", 0.3, 5));
    // Nothing is reserved, so the vector may relocate requests that are already sent as it grows.
    // The test thus also relies on a running transfer surviving a move of its WebRequest.
    std::vector<WebRequest> requests;
    for (int i = 0; i < 5; ++i) {
        requests.emplace_back(Url("/parallel/" + std::to_string(i) + ".bin"));
        ASSERT_TRUE(requests.back().Send().Ok());
    }
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r.IsDone(); });
    }));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(requests[i].IsNetworkError());
        EXPECT_EQ(requests[i].Data(), PseudoRandomBytes(512 * 1024, 10 + i));
    }
    EXPECT_EQ(_server.PeakConnections(), 5);
}

TEST_F(WebRequestTest, CompletionsRunAfterTheDrainAndLaterRequestsStartNextPump) {
    WebRequest first(Url("/hello.txt"));
    WebRequest second(Url("/hello.txt"));
    std::unique_ptr<WebRequest> chained;
    std::vector<std::string> order;
    // The callback creates and sends another request from inside the pump, which the manager must
    // allow while it is still reporting. The new request cannot be done yet, as its transfer waits
    // for a later pump. ASSERT_TRUE leaves only the lambda here, not the test.
    first.SetOnCompleted([&] {
        order.push_back("first");
        chained = std::make_unique<WebRequest>(Url("/hello.txt"));
        chained->SetOnCompleted([&] { order.push_back("chained"); });
        ASSERT_TRUE(chained->Send().Ok());
        EXPECT_FALSE(chained->IsDone());
    });
    second.SetOnCompleted([&] { order.push_back("second"); });
    ASSERT_TRUE(first.Send().Ok());
    // The first request is finished before the second is sent, so "first" is certain to lead. The
    // second and the chained one then run together and may end in either order, which is why only
    // the count and order[0] are checked.
    ASSERT_TRUE(PumpUntilDone(first));
    ASSERT_TRUE(second.Send().Ok());
    ASSERT_TRUE(PumpUntil([&] { return second.IsDone() && chained && chained->IsDone(); }));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "first");
    EXPECT_EQ(chained->Text(), "hello\n");
}

// The idle time between frames receives, but what it sees end is reported by the next pump only
// (and an abort or the handle's end before that pump still counts).
TEST_F(WebRequestTest, TransfersThatEndInTheIdleWaitAreReportedByTheNextPump) {
    // Each round brings a request to the same state, with its body received but its end not yet
    // reported, and then pumps it, aborts it or destroys it.
    enum class Then { Pump, Abort, DropHandle };
    for (Then then : {Then::Pump, Then::Abort, Then::DropHandle}) {
        SCOPED_TRACE(static_cast<int>(then));
        auto& manager = WebRequestManager::Instance();
        auto request = std::make_unique<WebRequest>(Url("/small.bin"));
        int completions = 0;
        request->SetOnCompleted([&] { ++completions; });
        ASSERT_TRUE(request->Send().Ok());
        // Only the idle wait runs in this loop, never Pump(), so the whole body has to arrive
        // through it.
        for (int i = 0;
             i < FRAME_LIMIT && manager.ActiveCount() > 0 && request->DownloadedBytes() < _small.size(); ++i)
            manager.IdleUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS));
        // Once curl has seen the end, the wait has nothing left to wait on.
        manager.IdleUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS));
        ASSERT_EQ(request->DownloadedBytes(), _small.size());
        // All 100 KiB are here, yet the request is not done and still counts as active, since only
        // the pump may report the end in this mode.
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(manager.ActiveCount(), 1u);

        // The abort wins although the body is complete, because the end had not been reported yet:
        // the error becomes Aborted and the callback still runs once.
        if (then == Then::Abort) request->Abort();
        // Without its handle the request must leave the manager silently. The pointer is null from
        // here on, so the checks on the request are skipped by the continue below.
        if (then == Then::DropHandle) request.reset();
        manager.Pump();
        EXPECT_EQ(manager.ActiveCount(), 0u);
        EXPECT_EQ(completions, then == Then::DropHandle ? 0 : 1);
        if (!request) continue;
        ASSERT_TRUE(request->IsDone());
        if (then == Then::Abort) {
            EXPECT_EQ(request->Error(), WebRequestError::Aborted);
        } else {
            EXPECT_FALSE(request->IsNetworkError()) << request->ErrorDetail();
            EXPECT_EQ(request->ResponseCode(), 200);
            EXPECT_EQ(request->TakeData(), _small);
            // TakeData() hands the bytes over, so nothing is left behind in the request.
            EXPECT_TRUE(request->Data().empty());
        }
    }
}

// Set to complete in the idle time, the wait reports what ends there at once, and a request sent
// from that callback is carried and reported within the same wait.
TEST_F(WebRequestTest, TheIdleWaitCanCompleteTransfersAndCarryTheOnesTheyStart) {
    auto& manager = WebRequestManager::Instance();
    manager.SetCompleteInIdle(true);
    WebRequest first(Url("/small.bin"));
    WebRequest second(Url("/hello.txt"));
    std::vector<std::string> order;
    first.SetOnCompleted([&] {
        order.push_back("first");
        EXPECT_TRUE(second.Send().Ok());
    });
    second.SetOnCompleted([&] { order.push_back("second"); });
    ASSERT_TRUE(first.Send().Ok());
    // No Pump() is called in this test. Both requests, the second of them sent only from the first
    // one's callback, have to finish inside this one call; the 5 seconds are just its upper bound.
    manager.IdleUntil(std::chrono::steady_clock::now() + std::chrono::seconds(5));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first.TakeData(), _small);
    EXPECT_EQ(second.Text(), "hello\n");
    EXPECT_EQ(manager.ActiveCount(), 0u);
    manager.SetCompleteInIdle(false);
}

// Work finished on another thread reports through the manager: it counts as active until its
// result is posted, a post wakes the waits, and the results run only in a pump, in the order
// posted; the idle wait runs them at once when set to complete there, and a result posted
// across a Reset() is run by the next manager.
TEST_F(WebRequestTest, ResultsPostedFromOtherThreadsRunInThePumpInOrder) {
    using Clock = std::chrono::steady_clock;
    auto& manager = WebRequestManager::Instance();
    std::vector<std::string> order;
    // Each announced result counts as active before it exists, which tells the manager that there
    // is something to wait for. Every ExpectResult() here is matched by one PostResult().
    WebRequestManager::ExpectResult();
    WebRequestManager::ExpectResult();
    EXPECT_EQ(manager.ActiveCount(), 2u);
    std::promise<void> go;
    // The worker is held until the promise is set, so the first pump is certain to run before
    // anything is posted. It never touches order itself: it only posts functions that do, and they
    // run on the pumping thread.
    std::thread worker([&order, ready = go.get_future()] {
        ready.wait();
        WebRequestManager::PostResult([&order] { order.push_back("first"); });
        WebRequestManager::PostResult([&order] { order.push_back("second"); });
    });
    manager.Pump();
    EXPECT_TRUE(order.empty());
    const auto start = Clock::now();
    go.set_value();
    // The time limit is 20 seconds and the check allows 10, so a wait that ran out instead of
    // being woken by the post would fail.
    manager.Wait(20000);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
    // The first post may already have woken the wait, so the join makes sure that the second one
    // is posted too. Neither has run yet: order is empty and both still count as active until the
    // pump.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(manager.ActiveCount(), 2u);
    manager.Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(manager.ActiveCount(), 0u);

    manager.SetCompleteInIdle(true);
    WebRequestManager::ExpectResult();
    std::thread late([&order] {
        // The short sleep lets the idle wait begin first, so the post normally has to wake it
        // instead of being found on entry.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WebRequestManager::PostResult([&order] { order.push_back("idle"); });
    });
    const auto idleStart = Clock::now();
    manager.IdleUntil(idleStart + std::chrono::seconds(20));
    late.join();
    EXPECT_LT(Clock::now() - idleStart, std::chrono::seconds(10));
    EXPECT_EQ(order.back(), "idle");
    manager.SetCompleteInIdle(false);

    // The result is posted before the reset and must outlive the manager that was current then.
    // After Reset() the code asks for Instance() again and no longer uses the reference taken at
    // the start.
    WebRequestManager::ExpectResult();
    WebRequestManager::PostResult([&order] { order.push_back("after reset"); });
    WebRequestManager::Reset();
    WebRequestManager::Instance().Pump();
    EXPECT_EQ(order.back(), "after reset");
    EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);
}

// The frame loop's pumps and idle waits, taken in turn, carry a large body whole.
TEST_F(WebRequestTest, IdleWaitsAndPumpsTogetherCarryALargeBodyIntact) {
    auto& manager = WebRequestManager::Instance();
    WebRequest request(Url("/big.bin"));
    ASSERT_TRUE(request.Send().Ok());
    int frames = 0;
    // Bytes may come in during either call, and completion in the idle time is left off, so the
    // end is seen in a pump. The comparison of all 8 MiB shows that the pieces taken in turn join
    // up in order.
    for (; frames < FRAME_LIMIT && !request.IsDone(); ++frames) {
        manager.Pump();
        manager.IdleUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(WAIT_MS));
    }
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.IsNetworkError()) << request.ErrorDetail();
    EXPECT_EQ(request.Data(), _big);
}

// Callbacks reach the game on its own thread only: a pump from any other thread stops the
// program before it runs one.
TEST_F(WebRequestTest, APumpOffTheMainThreadStopsBeforeACallback) {
    // The server and the network code run threads, and a plain fork would carry over only the
    // calling one. This style starts the test program anew for the child, which goes through SetUp
    // again and so has a temporary directory of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The wait gives the transfer time to finish, so that the pump on the other thread would have
    // a callback to run. That pump must end the process with a message that names mainThread; if
    // it returned, the block would finish and the test would fail.
    EXPECT_DEATH(
        {
            WebRequest request(Url("/hello.txt"));
            bool ran = false;
            request.SetOnCompleted([&] { ran = true; });
            (void)request.Send();
            WebRequestManager::Instance().Wait(10000);
            // This runs in a child that dies below without its tear-down: it removes its own
            // copy of the fixture's files first.
            std::error_code ec;
            fs::remove_all(_temp, ec);
            std::thread([] { WebRequestManager::Instance().Pump(); }).join();
            if (!ran) std::fprintf(stderr, "no callback ran");
        },
        "assertion failed: .*mainThread");
}

TEST_F(WebRequestTest, DestroyingARunningRequestAbortsWithoutItsCallback) {
    _server.InjectFault(DevFault::Stall("/hello.txt", 60.0));
    // Declared outside the block, so the reference held by the callback stays valid even if the
    // callback were wrongly run after the request is gone.
    int completions = 0;
    {
        WebRequest request(Url("/hello.txt"));
        request.SetOnCompleted([&] { ++completions; });
        ASSERT_TRUE(request.Send().Ok());
        // Makes sure that the transfer is truly under way when the block ends and destroys the
        // request.
        ASSERT_TRUE(PumpUntil([&] { return _server.RequestCount() == 1; }));
    }
    WebRequestManager::Instance().Pump();
    EXPECT_EQ(WebRequestManager::Instance().ActiveCount(), 0u);
    EXPECT_EQ(completions, 0);
}

TEST_F(WebRequestTest, ACallbackThatDestroysAnotherFinishedRequestStopsItsCallback) {
    // With no network both requests fail in the very next pump, which is a dependable way to have
    // two of them end together.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    auto first = std::make_unique<WebRequest>(Url("/hello.txt"));
    auto second = std::make_unique<WebRequest>(Url("/hello.txt"));
    int secondCalls = 0;
    first->SetOnCompleted([&] {
        EXPECT_TRUE(second->IsDone()) << "both ended in this pump";
        // The second request has ended but its callback is still due. The manager must therefore
        // look again, before each callback, whether that request still exists, or it would call
        // into a destroyed one.
        second.reset();
    });
    second->SetOnCompleted([&] { ++secondCalls; });
    ASSERT_TRUE(first->Send().Ok());
    ASSERT_TRUE(second->Send().Ok());
    WebRequestManager::Instance().Pump();
    EXPECT_FALSE(second);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(WebRequestTest, NotReachableFailsWithoutTouchingTheNetwork) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    WebRequest request(Url("/hello.txt"));
    int completions = 0;
    request.SetOnCompleted([&] { ++completions; });
    // Send() succeeds even without a network. The failure comes with the next pump, so callers
    // handle it in the same place as any other network error.
    ASSERT_TRUE(request.Send().Ok());
    EXPECT_EQ(completions, 0);
    WebRequestManager::Instance().Pump();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_EQ(request.Error(), WebRequestError::NotReachable);
    EXPECT_EQ(_server.RequestCount(), 0u);
}

TEST_F(WebRequestTest, HeadersThatWouldBreakTheirLineFailTheRequestWithoutSendingIt) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string header;
        std::string value;
    };
    // The s suffix on the NUL case matters: a plain literal would end at the NUL and become the
    // harmless value "a".
    const Case cases[] = {
        {"CR LF in a value", "X-Test", "a\r\nX-Injected: 1"},
        {"LF in a value", "X-Test", "a\nb"},
        {"NUL in a value", "X-Test", "a\0b"s},
        {"DEL in a value", "X-Test", "a\x7f"},
        {"CR LF in a name", "X-Test\r\nX-Injected", "1"},
        {"blank in a name", "X Test", "1"},
        {"colon in a name", "X-Test:", "1"},
        {"empty name", "", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequest request(Url("/echo"), "POST");
        // One valid header goes along in each case, to show that a single bad one fails the whole
        // request and is not just left out.
        request.SetRequestHeader("X-Good", "fine");
        request.SetRequestHeader(c.header, c.value);
        int completions = 0;
        request.SetOnCompleted([&] { ++completions; });
        ASSERT_TRUE(request.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(request.IsNetworkError());
        EXPECT_EQ(request.Error(), WebRequestError::InvalidHeader);
        EXPECT_EQ(request.ErrorText(), "Invalid request header");
        // The detail names the header, never its value.
        EXPECT_EQ(request.ErrorDetail().find("Injected: 1"), std::string::npos);
    }
    // Counted over all the cases together: none of them may reach the server, not even with the
    // bad header removed.
    EXPECT_EQ(_server.RequestCount(), 0u);

    // A tab and bytes above ASCII are allowed in values.
    WebRequest good(Url("/echo"), "POST");
    good.SetRequestHeader("X-Test", "a\tb \xe3\x81\x82");
    good.SetUploadData("x");
    ASSERT_TRUE(good.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(good));
    EXPECT_FALSE(good.IsNetworkError());
    EXPECT_EQ(good.Text(), "POST|a\tb \xe3\x81\x82|application/octet-stream|x");
}

TEST_F(WebRequestTest, ConnectionRefusedIsANetworkError) {
    // The port is read while the server is running. After Stop() nothing listens there, so the
    // connection is refused.
    int port = _server.Port();
    _server.Stop();
    WebRequest request("http://127.0.0.1:" + std::to_string(port) + "/hello.txt");
    ASSERT_TRUE(request.Send().Ok());
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request.Error(), WebRequestError::CannotConnect);
    EXPECT_EQ(request.ErrorText(), "Cannot connect to destination host");
    // No status line ever came, so the code stays 0.
    EXPECT_EQ(request.ResponseCode(), 0);
}

TEST_F(WebRequestTest, FileAndPackageUrlsReadLocalFiles) {
    Application::SetPackagePath(_root.string());
    struct Case {
        std::string url;
        WebRequestError error;
    };
    // For the jar URL the archive path is not opened. What follows !/assets/ is looked up under
    // the package path, so this one reads hello.txt from _root. A missing file is reported like a
    // network failure, through Error() after a pump.
    const Case cases[] = {
        {"file://" + (_root / "hello.txt").string(), WebRequestError::None},
        {"jar:file:///data/app/base.apk!/assets/hello.txt", WebRequestError::None},
        {"file://" + (_root / "missing.txt").string(), WebRequestError::FileReadFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request(c.url);
        ASSERT_TRUE(request.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request.Error(), c.error);
        if (c.error == WebRequestError::None) {
            EXPECT_EQ(request.Text(), "hello\n");
        }
    }
}

TEST_F(WebRequestTest, TlsIsVerifiedAgainstTheConfiguredCaFile) {
    DevServer tls;
    // NET_TEST_DATA has to be a string literal, because it is joined with the file name at compile
    // time.
    ASSERT_TRUE(
        tls.StartTls(_root.string(), NET_TEST_DATA "/loopback-cert.pem", NET_TEST_DATA "/loopback-key.pem")
            .Ok());
    {
        WebRequest untrusted(tls.BaseUrl() + "/hello.txt");
        // This CA file does not exist. The request must then fail, and not carry on with
        // verification turned off or with some other store.
        untrusted.SetCaFile(NET_TEST_DATA "/loopback-cert.pem-missing");
        ASSERT_TRUE(untrusted.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(untrusted));
        EXPECT_EQ(untrusted.Error(), WebRequestError::SecureChannelFailed);
    }
    {
        // With no CA file set, the server's certificate has to be judged unknown, so the test CA
        // must not be installed on the machine that runs this.
        WebRequest system(tls.BaseUrl() + "/hello.txt");
        ASSERT_TRUE(system.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(system));
        EXPECT_EQ(system.Error(), WebRequestError::SecureChannelFailed);
    }
    {
        WebRequest trusted(tls.BaseUrl() + "/hello.txt");
        trusted.SetCaFile(NET_TEST_DATA "/test-ca.pem");
        ASSERT_TRUE(trusted.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(trusted));
        EXPECT_EQ(trusted.Error(), WebRequestError::None) << trusted.ErrorDetail();
        EXPECT_EQ(trusted.Text(), "hello\n");
    }
    // From here on a request that sets no CA file of its own uses this one, so the same steps that
    // failed for "system" now succeed.
    WebRequestManager::Instance().SetDefaultCaFile(NET_TEST_DATA "/test-ca.pem");
    {
        WebRequest byDefault(tls.BaseUrl() + "/hello.txt");
        ASSERT_TRUE(byDefault.Send().Ok());
        ASSERT_TRUE(PumpUntilDone(byDefault));
        EXPECT_EQ(byDefault.Error(), WebRequestError::None) << byDefault.ErrorDetail();
    }
    // Drops the manager, and the default CA file with it, before the TLS server stops.
    WebRequestManager::Reset();
    tls.Stop();
}

TEST_F(WebRequestTest, TheApplicationPumpMovesTransfers) {
    WebRequest request(Url("/hello.txt"));
    ASSERT_TRUE(request.Send().Ok());
    for (int frame = 0; frame < FRAME_LIMIT && !request.IsDone(); ++frame) {
        // The transfer is driven through the application's entry point instead of Pump(). Wait()
        // alone does not report an end, so the request finishes only if this call reaches the same
        // manager.
        Application::RunNetworkPump();
        WebRequestManager::Instance().Wait(WAIT_MS);
    }
    EXPECT_EQ(request.Text(), "hello\n");
}

}  // namespace
}  // namespace Engine
