#include "net/assets/DownloadAssetDownloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BuildConfig/BundleScramble.h"
#include "LyingBundles.h"
#include "Net/WebRequestManager.h"
#include "NetTestSupport.h"
#include "app/storage/CryptoUtil.h"
#include "content/ContentHashes.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetValidator.h"
#include "net/assets/DownloadManager.h"

namespace {

using Tools::DevFault;
using Zelvin::Game::DownloadManager;
using namespace Zelvin::Networking::DownloadAsset;

class BundleDownloaderTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        DownloadManager::Reset();
        version = std::make_shared<InitialDownloadAssetVersionManager>("InitialAssetBundleSaveData");
        downloader = std::make_shared<AssetBundleDownloader>();
        downloader->SetVersionManager(version);
        downloader->set_baseURL(Url("/bundles"));
        downloader->set_timeout(5.0f);
    }
    void TearDown() override {
        DownloadAssetValidator::Instance().Hold(false);
        downloader.reset();
        DownloadManager::Reset();
        LoopbackTest::TearDown();
    }

    // A catalogue row whose file the server holds under the acceptance hash.
    DTOAssetBundle Serve(const std::string& name, const std::string& content, bool onServer = true) {
        std::vector<std::uint8_t> bytes(content.begin(), content.end());
        DTOAssetBundle row;
        row.name = name;
        row.hash = Tools::AcceptanceHash(name, bytes);
        row.bundleType = "assetBundle";
        row.size = static_cast<int>(bytes.size());
        if (onServer) WriteContent("bundles/" + row.hash, content);
        return row;
    }
    static std::string Path(const DTODownloadAsset& row) { return "/bundles/" + row.hash; }
    static bool Stored(const DTODownloadAsset& row) {
        return std::filesystem::exists(DownloadAssetFileUtil::PrependDownloadAssetCachePath(row.hash));
    }
    // Any staging file of the row's hash (each transfer has one of its own).
    static bool Staged(const DTODownloadAsset& row) {
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(DownloadAssetFileUtil::GetDownloadAssetCachePath(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(row.hash, 0) == 0 && name.ends_with(DownloadAssetFileUtil::STAGING_SUFFIX))
                return true;
        }
        return false;
    }
    // A handler noting "<tag> finish <name>" and "<tag> error <code> <name>".
    DownloadEventHandler Noting(const std::string& tag) {
        return DownloadEventHandler(
            [this, tag](const DownloadBundleInfo& info) {
                events.push_back(tag + " finish " + info.bundleName);
            },
            [this, tag](ErrorType type, const std::string& text) {
                events.push_back(tag + " error " + std::to_string(static_cast<int>(type)) + " " + text);
            });
    }
    std::size_t Count(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& e : events)
            n += e.find(part) != std::string::npos;
        return n;
    }

    std::shared_ptr<InitialDownloadAssetVersionManager> version;
    std::shared_ptr<AssetBundleDownloader> downloader;
    std::vector<std::string> events;
};

TEST_F(BundleDownloaderTest, TwoCallersShareOneTransferAndTheFileGetsItsHashName) {
    auto row = Serve("initial/a", "content of a");
    std::vector<float> progress;
    auto first = Noting("first");
    first.AddProgressEvent([&](const ProgressInfo& p) { progress.push_back(p.currentProgress); });
    auto second = Noting("second");
    bool secondProgress = false;
    second.AddProgressEvent([&](const ProgressInfo&) { secondProgress = true; });
    downloader->Download(row, first);
    downloader->Download(row, second);
    EXPECT_EQ(downloader->downloadRequestQuantity(), 1);
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"first finish initial/a", "second finish initial/a"}));
    EXPECT_EQ(server.RequestCount(Path(row)), 1u);
    EXPECT_TRUE(Stored(row));
    EXPECT_FALSE(Staged(row));
    EXPECT_FALSE(downloader->isDownloading());
    EXPECT_FALSE(secondProgress);
}

TEST_F(BundleDownloaderTest, ABatchFinishesItsCurrentRowAtOnceAndCompletesAfterTheOthers) {
    auto current = Serve("initial/current", "here already");
    auto b = Serve("initial/b", "bbb");
    auto c = Serve("initial/c", "ccc");
    ASSERT_TRUE(DownloadAssetFileUtil::SaveCache(
                    current.hash, Zelvin::Bytes{'h', 'e', 'r', 'e', ' ', 'a', 'l', 'r', 'e', 'a', 'd', 'y'})
                    .Ok());
    ASSERT_TRUE(version->UpdateBundleVersion(current).Ok());
    for (bool listing : {false, true}) {
        events.clear();
        (void)DownloadAssetFileUtil::DeleteCache(b.hash);
        (void)DownloadAssetFileUtil::DeleteCache(c.hash);
        int completes = 0;
        std::vector<DTODownloadAsset> rows = {current, b, c};
        if (listing)
            downloader->DownloadNoneUseExistInNeedDownloadCheck(rows, Noting("batch"), [&] { ++completes; });
        else
            downloader->Download(rows, Noting("batch"), [&] { ++completes; });
        EXPECT_EQ(events, (std::vector<std::string>{"batch finish initial/current"})) << listing;
        ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
        EXPECT_EQ(events.size(), 3u);
        Step(3);
        EXPECT_EQ(completes, 1);
    }
    EXPECT_EQ(server.RequestCount(Path(current)), 0u);
    int emptyCompletes = 0;
    downloader->Download(std::vector<DTODownloadAsset>{}, Noting("none"), [&] { ++emptyCompletes; });
    EXPECT_EQ(emptyCompletes, 1);
}

TEST_F(BundleDownloaderTest, AFailureStopsTheBatchAndOneRetryResumesItAheadOfTheWaiting) {
    DownloadManager::Instance().SetMaxConnection(3);
    auto a = Serve("initial/a", "aaa");
    auto b = Serve("initial/b", "bbb");
    auto missing = Serve("initial/missing", "mmm", false);
    auto d = Serve("initial/d", "ddd");
    auto e = Serve("initial/e", "eee");
    server.InjectFault(DevFault::Stall(Path(a), 5.0));
    server.InjectFault(DevFault::Stall(Path(b), 5.0));
    // The failure is answered only once the server holds the two stalled requests: otherwise the
    // abort it causes can overtake them on a loaded machine, so that one reaches the server after
    // the counters are reset, or never takes its stall and meets it on the retry instead.
    auto missingServed = std::make_shared<std::atomic<bool>>(false);
    server.Route("GET", Path(missing), [this, a, b, missingServed](const Tools::DevRequest&) {
        Tools::DevResponse response;
        response.contentType = "application/octet-stream";
        if (missingServed->load()) {
            response.body = "mmm";
            return response;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.RequestCount(Path(a)) + server.RequestCount(Path(b)) < 2 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        response.status = 404;
        return response;
    });
    int completes = 0;
    downloader->Download(std::vector<DTODownloadAsset>{a, b, missing, d, e}, Noting("batch"),
                         [&] { ++completes; });
    ASSERT_TRUE(StepUntil([&] { return Count(" error ") == 3; }));
    Step(5);
    EXPECT_EQ(events.front(), "batch error 203 initial/missing");
    EXPECT_EQ(Count("error 204 initial/a") + Count("error 204 initial/b"), 2u);
    EXPECT_EQ(server.RequestCount(Path(d)) + server.RequestCount(Path(e)), 0u);
    EXPECT_TRUE(downloader->isDownloading());
    EXPECT_EQ(completes, 0);

    missingServed->store(true);
    server.ResetCounters();
    // One transfer at a time from here, so the server sees the requests in the order they start.
    DownloadManager::Instance().SetMaxConnection(1);
    downloader->Retry();
    ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 5u);
    std::vector<std::string> firstThree = {log[0].path, log[1].path, log[2].path};
    std::sort(firstThree.begin(), firstThree.end());
    std::vector<std::string> retried = {Path(a), Path(b), Path(missing)};
    std::sort(retried.begin(), retried.end());
    EXPECT_EQ(firstThree, retried);
    Step(3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(downloader->isDownloading());
    for (const auto& row : {a, b, missing, d, e})
        EXPECT_TRUE(Stored(row)) << row.name;
}

TEST_F(BundleDownloaderTest, BrokenTransfersLeaveNoFile) {
    struct Case {
        const char* what;
        DevFault fault;
        int code;  // 0: any failure
    };
    const std::vector<Case> cases = {
        {"flipped bytes", DevFault::FlipBytes("*"), static_cast<int>(ErrorType::ValidateFailed)},
        {"reset", DevFault::Reset("*"), 0},
        {"truncated", DevFault::Truncate("*"), 0},
        {"empty body", DevFault::EmptyBody("*"), 0},
        // The transport ends a 304 without placing a file, so nothing passes the hash test.
        {"status 304", DevFault::WithStatus("*", 304), static_cast<int>(ErrorType::ValidateFailed)},
        {"status 403", DevFault::WithStatus("*", 403), static_cast<int>(ErrorType::Error403)},
        // Complete to the transport, but half the bytes.
        {"cut without length", DevFault::CutWithoutLength("*"), static_cast<int>(ErrorType::ValidateFailed)},
        // Part of the body, then the connection is held: the no-progress timeout ends it.
        {"stall after 1 KiB", DevFault::StallAfter("*", 1024, 600.0), static_cast<int>(ErrorType::Timeout)},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto row = Serve("initial/broken" + std::to_string(n++), std::string(4096, 'x'));
        server.ClearFaults();
        server.InjectFault(c.fault);
        events.clear();
        downloader->ClearRequest();
        downloader->Download(row, Noting("one"));
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); })) << c.what;
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_NE(events[0].find("one error "), std::string::npos) << c.what << ": " << events[0];
        if (c.code != 0) {
            EXPECT_EQ(Count("error " + std::to_string(c.code) + " "), 1u) << c.what << ": " << events[0];
        }
        EXPECT_FALSE(Stored(row)) << c.what;
        EXPECT_FALSE(Staged(row)) << c.what;
    }
}

// The catalogue comes from the host that serves the bundles, so its hash and size vouch for
// nothing: a bundle that would inflate past the reader's limits fails its test with the
// validator's code, a body past the declared size (and its margin) fails as a transfer, and
// neither reaches the cache.
TEST_F(BundleDownloaderTest, BundlesThatClaimTooMuchAreRefusedAndNeverCached) {
    using namespace TestSupport::LyingBundles;
    const auto stored = [](std::vector<std::uint8_t> bytes) {
        Zelvin::Util::CryptoUtil::Xor(bytes, BuildConfig::BUNDLE_SCRAMBLE_KEY,
                                      BuildConfig::BUNDLE_SCRAMBLE_LENGTH);
        return std::string(bytes.begin(), bytes.end());
    };
    struct Case {
        const char* what;
        std::string content;
        int declaredSize;  // 0: the content's own size
        int code;          // 0: stored
    };
    const int validateFailed = static_cast<int>(ErrorType::ValidateFailed);
    const Case cases[] = {
        {"honest", stored(Honest("initial/honest")), 0, 0},
        {"claims past what deflate gives",
         stored(WithClaimedSizes(Honest("initial/claims"), "data/0", 0, 500 * MIB)), 0, validateFailed},
        {"entries summing past the total", stored(SummingPastTheTotal("initial/summing")), 0, validateFailed},
        {"zip bomb", stored(Bomb("initial/bomb")), 0, validateFailed},
        {"body past the declared size", std::string(3 * MIB, 'x'), 1000,
         static_cast<int>(ErrorType::Unknown)},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = Serve("initial/lying" + std::to_string(n++), c.content);
        if (c.declaredSize) row.size = c.declaredSize;
        events.clear();
        downloader->ClearRequest();
        downloader->Download(row, Noting("one"));
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
        ASSERT_EQ(events.size(), 1u);
        if (c.code == 0) {
            EXPECT_EQ(events[0], "one finish " + row.name);
            EXPECT_TRUE(Stored(row));
            continue;
        }
        EXPECT_EQ(Count("one error " + std::to_string(c.code) + " "), 1u) << events[0];
        EXPECT_FALSE(Stored(row));
        EXPECT_FALSE(Staged(row));
    }
}

// The hash test runs off the main thread; a transfer that fails while an earlier bundle is still
// being tested is reported after that bundle, as the transfers ended.
TEST_F(BundleDownloaderTest, AFailureBehindABundleStillBeingTestedIsReportedAfterIt) {
    DownloadManager::Instance().SetMaxConnection(1);
    auto a = Serve("initial/a", "aaa");
    auto missing = Serve("initial/missing", "mmm", false);
    auto& validator = DownloadAssetValidator::Instance();
    validator.Hold(true);
    downloader->Download(std::vector<DTODownloadAsset>{a, missing}, Noting("batch"), {});
    ASSERT_TRUE(StepUntil([&] {
        return server.RequestCount(Path(missing)) == 1 && DownloadManager::Instance().requestQuantity() == 0;
    }));
    Step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(downloader->isDownloading());
    validator.Hold(false);
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events,
              (std::vector<std::string>{"batch finish initial/a", "batch error 203 initial/missing"}));
    EXPECT_TRUE(Stored(a));
}

// Asked for again after ClearRequest while the last transfer's file still waits for its test,
// a bundle is transferred into a file of its own: a broken second transfer never replaces the
// file the first test reads (nor could it be renamed into the cache by that test).
TEST_F(BundleDownloaderTest, ABundleAskedForAgainWhileItsLastFileIsTestedGetsAFileOfItsOwn) {
    auto a = Serve("initial/a", std::string(64 * 1024, 'a'));
    auto& validator = DownloadAssetValidator::Instance();
    validator.Hold(true);
    downloader->Download(a, Noting("first"));
    ASSERT_TRUE(StepUntil([&] { return validator.Waiting() == 1; }));
    downloader->ClearRequest();
    server.InjectFault(DevFault::FlipBytes(Path(a)));
    downloader->Download(a, Noting("second"));
    ASSERT_TRUE(StepUntil([&] { return validator.Waiting() == 2; }));
    EXPECT_EQ(server.RequestCount(Path(a)), 2u);
    validator.Hold(false);
    ASSERT_TRUE(StepUntil([&] { return validator.Waiting() == 0; }));
    // The first file passes and answers the bundle's caller (callers are kept by name); the
    // broken second one is then dropped.
    EXPECT_EQ(events, (std::vector<std::string>{"second finish initial/a"}));
    EXPECT_TRUE(Stored(a));
    EXPECT_FALSE(Staged(a));
    EXPECT_FALSE(downloader->isDownloading());
}

TEST_F(BundleDownloaderTest, AMalformedHashFailsAtOnceAndNeverBecomesAPath) {
    DTOAssetBundle row;
    row.name = "initial/evil";
    row.hash = "../../../../" + std::string(52, 'a');
    row.bundleType = "assetBundle";
    int completes = 0;
    downloader->Download(std::vector<DTODownloadAsset>{row}, Noting("evil"), [&] { ++completes; });
    EXPECT_EQ(events, (std::vector<std::string>{"evil error 205 initial/evil"}));
    EXPECT_EQ(DownloadManager::Instance().requestQuantity(), 0u);
    EXPECT_FALSE(downloader->isDownloading());
    EXPECT_EQ(completes, 0);
}

TEST_F(BundleDownloaderTest, ClearRequestSilencesABatchAndRetriedRequestsToo) {
    auto a = Serve("initial/a", "aaa");
    auto missing = Serve("initial/missing", "mmm", false);
    server.InjectFault(DevFault::Stall(Path(a), 0.3, 2));
    downloader->Download(std::vector<DTODownloadAsset>{a, missing}, Noting("batch"),
                         [&] { events.push_back("done"); });
    ASSERT_TRUE(StepUntil([&] { return Count(" error ") == 2; }));
    WriteContent("bundles/" + missing.hash, "mmm");
    server.InjectFault(DevFault::Stall(Path(missing), 0.3));
    downloader->Retry();
    Step();
    downloader->ClearRequest();
    events.clear();
    EXPECT_EQ(DownloadManager::Instance().requestQuantity(), 0u);
    EXPECT_FALSE(downloader->isDownloading());
    RunFor(1.0);
    EXPECT_TRUE(events.empty());
}

// A download cancelled while its body is arriving leaves nothing of its own in the cache folder:
// no staging file, no partial file, no cached bundle, and no callback.
TEST_F(BundleDownloaderTest, ADownloadCancelledMidwayLeavesNoStagingFile) {
    auto big = Serve("initial/big", std::string(256 * 1024, 'b'));
    server.InjectFault(DevFault::Slow(Path(big), 64 * 1024));
    downloader->Download(big, Noting("cancelled"));
    // Files of the row's hash in the cache folder, whatever their suffix.
    const auto filesOfRow = [&] {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(DownloadAssetFileUtil::GetDownloadAssetCachePath(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(big.hash, 0) == 0 && entry.file_size(ec) > 0) names.push_back(name);
        }
        return names;
    };
    ASSERT_TRUE(StepUntil([&] { return !filesOfRow().empty(); }));
    // As the download page's cancel does it.
    DownloadManager::Instance().Abort();
    DownloadManager::Instance().ClearReqest();
    downloader->ClearRequest();
    ASSERT_TRUE(StepUntil([] { return Engine::WebRequestManager::Instance().ActiveCount() == 0; }));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(filesOfRow(), std::vector<std::string>{});
}

TEST_F(BundleDownloaderTest, ADownloaderGoneWhileItsTransfersRunIsNeverCalled) {
    auto a = Serve("initial/a", "aaa");
    server.InjectFault(DevFault::Stall(Path(a), 0.2));
    downloader->Download(a, Noting("gone"));
    Step();
    downloader.reset();
    ASSERT_TRUE(StepUntil(
        [&] { return server.RequestCount(Path(a)) == 1 && !DownloadManager::Instance().isDownloading(); }));
    Step(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Staged(a));
}

TEST_F(BundleDownloaderTest, StaleStagingFilesAreSweptByTheNextDownloader) {
    auto a = Serve("initial/a", "aaa");
    std::filesystem::create_directories(DownloadAssetFileUtil::GetDownloadAssetCachePath());
    std::ofstream(DownloadAssetFileUtil::StagingPath(a.hash)) << "aaa";
    auto next = std::make_shared<AssetBundleDownloader>();
    EXPECT_FALSE(Staged(a));
    // A staged file never counts as stored.
    EXPECT_TRUE(version->IsNeedDownloadBundle(a));
}

TEST(LocalBundleDownloader, EverythingFinishesAtOnce) {
    LocalDownloadAssetDownloader local;
    DTOAssetBundle row;
    row.name = "initial/a";
    row.bundleType = "raw";
    std::vector<std::string> seen;
    DownloadEventHandler handler(
        [&](const DownloadBundleInfo& info) {
            seen.push_back(info.bundleName + (info.type == BundleType::raw ? " raw" : ""));
        },
        {});
    local.Download(row, handler);
    int completes = 0;
    local.DownloadNoneUseExistInNeedDownloadCheck({row}, handler, [&] { ++completes; });
    EXPECT_EQ(seen, (std::vector<std::string>{"initial/a raw"}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(local.isDownloading());
}

}  // namespace
