/*
 * Runs the downloaders against a loopback server and checks what reaches their callbacks, the
 * server's request count and the disk. A test builds a request, hands it to a downloader or to the
 * factory, starts it through StartDownload and then steps frames until its Outcome is done,
 * because results arrive while the app is stepped. The Outcome is shared by reference with the
 * callbacks, so the test's assertions must come after that wait. The last test needs no server: it
 * drives the event handler container directly and compares the order in which two handlers were
 * told of events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "NetTestSupport.h"
#include "net/assets/BundleDownloadRequest.h"
#include "net/transfer/DownloadEventHandlerContainer.h"
#include "net/transfer/KilnDownloaderFactory.h"
#include "net/transfer/KilnWebRequestBundleDownloader.h"
#include "net/transfer/KilnWebRequestDownloader.h"
#include "net/transfer/StreamingAssetsDownloadRequest.h"
#include "net/transfer/StreamingAssetsDownloader.h"

namespace {

using namespace Zelvin::Networking;
using Download::DownloadRequest;
using Tools::DevFault;
using Zelvin::Bytes;

// Counts instead of flags, so a callback that fires twice shows up as 2 rather than being hidden.
// Done() turns true on the first callback of either kind.
struct Outcome {
    int finished = 0;
    int failed = 0;
    std::optional<HTTP::ErrorResponseData> error;
    Bytes data;
    [[nodiscard]] bool Done() const { return finished + failed > 0; }
};

// Both callbacks keep a reference to outcome, so it must outlive the transfer. Calling this twice
// with one Outcome adds both calls' results into the same counters.
void StartDownload(Download::IDownloader& downloader, Outcome& outcome) {
    downloader.Download(
        [&outcome](Download::IDownloader&, const HTTP::ResponseData& response) {
            ++outcome.finished;
            outcome.data = response.data;
        },
        [&outcome](Download::IDownloader&, const std::optional<HTTP::ErrorResponseData>& error) {
            ++outcome.failed;
            outcome.error = error;
        });
}

class DownloaderTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        WriteContent("file.bin", "content");
    }
    std::shared_ptr<DownloadRequest> Request(const std::string& path) {
        return std::make_shared<DownloadRequest>(Url(path), nullptr, nullptr);
    }
};

TEST_F(DownloaderTest, FactoryPicksTheDownloaderByRequestKind) {
    Download::KilnDownloaderFactory factory;
    auto plain = factory.CreateDownloader(Request("/file.bin"));
    auto packaged = factory.CreateDownloader(
        std::make_shared<Download::StreamingAssetsDownloadRequest>("x.csv", nullptr, nullptr));
    DownloadAsset::DTODownloadAsset row;
    // The bundle request appends the row's hash to its base address: base /v1 and hash abc give
    // /v1/abc, which is checked at the end.
    row.hash = "abc";
    auto bundle = factory.CreateDownloader(std::make_shared<DownloadAsset::BundleDownloadRequest>(
        Url("/v1"), (dataRoot.Path() / "abc").string(), row, nullptr, nullptr));
    EXPECT_TRUE(std::dynamic_pointer_cast<Download::KilnWebRequestDownloader>(plain));
    EXPECT_TRUE(std::dynamic_pointer_cast<Download::StreamingAssetsDownloader>(packaged));
    EXPECT_TRUE(std::dynamic_pointer_cast<Download::KilnWebRequestBundleDownloader>(bundle));
    EXPECT_EQ(bundle->request()->url, Url("/v1/abc"));
}

TEST_F(DownloaderTest, PackagedRequestUrlJoinsThePartsWithNothingBetween) {
    Download::StreamingAssetsDownloadRequest request("initial/list.csv", nullptr, nullptr);
    // The path follows "!/assets/" directly, so it is given without a leading slash:
    // "initial/list.csv" ends up as "!/assets/initial/list.csv".
    EXPECT_EQ(request.url,
              "jar:file://" + Engine::Application::StreamingAssetsPath() + "!/assets/initial/list.csv");
    EXPECT_EQ(request.priority, 0);
    EXPECT_FLOAT_EQ(request.timeout, 30.0f);
}

TEST_F(DownloaderTest, AnEmptyBodyIsAFailureWithoutARecord) {
    // The fault must be in place before the download starts. An empty body counts as a failure,
    // but the error stays nullopt, unlike the 404 further down, which brings a record with its
    // status code.
    server.InjectFault(DevFault::EmptyBody("/file.bin"));
    auto downloader = std::make_shared<Download::KilnWebRequestDownloader>(Request("/file.bin"));
    Outcome outcome;
    StartDownload(*downloader, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_FALSE(outcome.error.has_value());
}

TEST_F(DownloaderTest, DownloadingTwiceStartsOneTransfer) {
    auto downloader = std::make_shared<Download::KilnWebRequestDownloader>(Request("/file.bin"));
    Outcome outcome;
    StartDownload(*downloader, outcome);
    StartDownload(*downloader, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    // StepUntil stops at the first callback. The extra frames give a second transfer time to
    // report, otherwise a duplicate could slip past the counts below.
    Step(5);
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(server.RequestCount("/file.bin"), 1u);
    EXPECT_EQ(std::string(outcome.data.begin(), outcome.data.end()), "content");
}

TEST_F(DownloaderTest, ProgressReachesTheRequestAndFailuresPassTheirRecord) {
    auto request = Request("/file.bin");
    std::vector<float> seen;
    // The lambda captures the shared pointer by reference. A copy stored inside the request's own
    // callback would make the request own itself and never be freed.
    request->onProgress = [&](DownloadRequest& r, float, float now) {
        EXPECT_EQ(&r, request.get());
        seen.push_back(now);
    };
    auto downloader = std::make_shared<Download::KilnWebRequestDownloader>(request);
    Outcome outcome;
    StartDownload(*downloader, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    // Stops the test here when no progress came, since back() on an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);

    auto missing = std::make_shared<Download::KilnWebRequestDownloader>(Request("/missing.bin"));
    Outcome failed;
    StartDownload(*missing, failed);
    ASSERT_TRUE(StepUntil([&] { return failed.Done(); }));
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->statusCode, 404);
    EXPECT_EQ(failed.error->result, HTTP::HTTPResult::Error);
}

TEST_F(DownloaderTest, BundleDownloaderWritesToTheSavePath) {
    DownloadAsset::DTODownloadAsset row;
    // The hash doubles as the file name on the server, so base "/" plus "file.bin" fetches the
    // content written in SetUp.
    row.hash = "file.bin";
    auto path = dataRoot.Path() / "bundles" / "file.bin";
    auto request = std::make_shared<DownloadAsset::BundleDownloadRequest>(Url("/"), path.string(), row,
                                                                          nullptr, nullptr);
    auto downloader = std::make_shared<Download::KilnWebRequestBundleDownloader>(request);
    Outcome outcome;
    StartDownload(*downloader, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }));
    // The content goes to the save path and not into the response: data equals Bytes{0}, while the
    // file holds the 7 bytes of "content".
    EXPECT_EQ(outcome.data, Bytes{0});
    EXPECT_EQ(std::filesystem::file_size(path), 7u);
}

// Writes down each event as text in order of arrival, so one vector comparison checks kind, url,
// order and number of calls together.
class CountingHandler : public Download::IDownloadEventHandler {
public:
    void OnDownloadSuccess(const std::string& url, const Bytes&) override { events.push_back("ok " + url); }
    void OnDownloadError(const std::string& url) override { events.push_back("error " + url); }
    void OnDownloadErrorInvokedOnce() override { events.push_back("once"); }
    std::vector<std::string> events;
};

TEST(DownloadEventHandlerContainer, AnnouncesAnErrorBurstOnceUntilReset) {
    Download::DownloadEventHandlerContainer container;
    CountingHandler first;
    CountingHandler second;
    container.Add(&first);
    container.Add(&second);
    // A repeated Add must not deliver twice: first is expected to hold the same five events as
    // second.
    container.Add(&first);
    container.InvokeDownloadErrorEvent("a");
    container.InvokeDownloadErrorInvokedOnce();
    container.InvokeDownloadErrorEvent("b");
    container.InvokeDownloadErrorInvokedOnce();
    // Each earlier announcement followed an error and gave "once". After Reset the same call adds
    // nothing, yet both handlers stay registered, as "ok c" still reaches them.
    container.Reset();
    container.InvokeDownloadErrorInvokedOnce();
    container.InvokeDownloadSuccessEvent("c", Bytes{1});
    const std::vector<std::string> expected = {"error a", "once", "error b", "once", "ok c"};
    EXPECT_EQ(first.events, expected);
    EXPECT_EQ(second.events, expected);
}

}  // namespace
