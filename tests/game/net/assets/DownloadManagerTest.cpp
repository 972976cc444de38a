#include "net/assets/DownloadManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Net/WebRequestManager.h"
#include "NetTestSupport.h"
#include "app/MainThreadDelegator.h"
#include "net/assets/BundleDownloadRequest.h"

namespace {

using Tools::DevFault;
using Zelvin::Game::DownloadManager;
using Zelvin::Networking::Download::DownloadRequest;
using Zelvin::Networking::HTTP::HTTPResult;

class DownloadManagerTest : public NetTest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        DownloadManager::Reset();
        for (int i = 0; i < 8; ++i)
            WriteContent("f" + std::to_string(i) + ".bin", "file " + std::to_string(i));
    }
    void TearDown() override {
        DownloadManager::Reset();
        LoopbackTest::TearDown();
    }

    // A request whose callbacks note "<name> ok" or "<name> error" in `events`.
    std::shared_ptr<DownloadRequest> Noting(const std::string& path, const std::string& name) {
        return std::make_shared<DownloadRequest>(
            Url(path), [this, name](DownloadRequest&) { events.push_back(name + " ok"); },
            [this, name](DownloadRequest&) { events.push_back(name + " error"); });
    }
    std::size_t Count(const std::string& suffix) const {
        std::size_t n = 0;
        for (const auto& e : events)
            n += e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0;
        return n;
    }

    std::vector<std::string> events;
};

TEST_F(DownloadManagerTest, OneUrlIsTransferredOnceAndAnswersEveryCallerInOrder) {
    auto& manager = DownloadManager::Instance();
    auto first = Noting("/f0.bin", "first");
    auto second = Noting("/f0.bin", "second");
    std::vector<DownloadRequest*> seenBy;
    first->onProgress = [&](DownloadRequest& r, float, float) { seenBy.push_back(&r); };
    second->onRequestFinish = [&](DownloadRequest& r) {
        events.push_back("second ok");
        EXPECT_EQ(&r, first.get());
        EXPECT_EQ(std::string(r.data().begin(), r.data().end()), "file 0");
    };
    manager.RegisterRequest(first);
    manager.RegisterRequest(second);
    EXPECT_EQ(manager.requestQuantity(), 1u);
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"first ok", "second ok"}));
    EXPECT_EQ(server.RequestCount("/f0.bin"), 1u);
    // The second caller had no progress callback: the first one's stays alone.
    for (auto* r : seenBy)
        EXPECT_EQ(r, first.get());
}

// The request reaches the queue through the interface the queue installs while it lives; with no
// queue it fails instead of waiting for ever.
TEST_F(DownloadManagerTest, ARequestDownloadsThroughTheLiveQueueAndFailsWithoutOne) {
    auto& manager = DownloadManager::Instance();
    auto queued = Noting("/f1.bin", "queued");
    queued->Download();
    EXPECT_EQ(manager.requestQuantity(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"queued ok"}));

    DownloadManager::Reset();
    events.clear();
    auto orphan = Noting("/f2.bin", "orphan");
    orphan->Download();
    EXPECT_EQ(events, (std::vector<std::string>{"orphan error"}));
    EXPECT_FALSE(orphan->error.has_value());
    EXPECT_EQ(server.RequestCount("/f2.bin"), 0u);
}

TEST_F(DownloadManagerTest, AtMostFiveRunAndTheNextStartsWhenOneIsDropped) {
    auto& manager = DownloadManager::Instance();
    // Held by the server long enough that none can finish within the first frames.
    server.InjectFault(DevFault::Stall("/f*.bin", 0.3, 7));
    for (int i = 0; i < 7; ++i)
        manager.RegisterRequest(Noting("/f" + std::to_string(i) + ".bin", std::to_string(i)));
    Step();
    EXPECT_EQ(Engine::WebRequestManager::Instance().ActiveCount(), 5u);
    Step(3);
    EXPECT_EQ(Engine::WebRequestManager::Instance().ActiveCount(), 5u);
    ASSERT_TRUE(StepUntil([&] { return Count(" ok") == 7; }));
    EXPECT_LE(server.PeakConnections(), 5);
    EXPECT_EQ(manager.requestQuantity(), 0u);
}

TEST_F(DownloadManagerTest, AFailurePausesTheQueueAndAbortsTheOthers) {
    auto& manager = DownloadManager::Instance();
    manager.SetMaxConnection(3);
    server.InjectFault(DevFault::Stall("/f1.bin", 5.0));
    server.InjectFault(DevFault::Stall("/f2.bin", 5.0));
    auto failing = Noting("/missing.bin", "missing");
    auto slow1 = Noting("/f1.bin", "slow1");
    auto slow2 = Noting("/f2.bin", "slow2");
    auto waiting = Noting("/f3.bin", "waiting");
    manager.RegisterRequest(slow1);
    manager.RegisterRequest(slow2);
    manager.RegisterRequest(failing);
    manager.RegisterRequest(waiting);
    ASSERT_TRUE(StepUntil([&] { return Count(" error") == 3; }));
    Step(30);
    EXPECT_EQ(events.front(), "missing error");
    ASSERT_TRUE(failing->error);
    EXPECT_EQ(failing->error->statusCode, 404);
    EXPECT_EQ(slow1->error->result, HTTPResult::Aborted);
    EXPECT_EQ(slow2->error->result, HTTPResult::Aborted);
    EXPECT_EQ(Count("waiting ok") + Count("waiting error"), 0u);
    EXPECT_FALSE(manager.isDownloading());
    // Only the waiting request is left; registering resumes the queue and it goes.
    EXPECT_EQ(manager.requestQuantity(), 1u);
    manager.RegisterRequest(Noting("/f4.bin", "late"));
    ASSERT_TRUE(StepUntil([&] { return Count("waiting ok") == 1 && Count("late ok") == 1; }));
}

TEST_F(DownloadManagerTest, AFinishedTransferCountsAsDownloadingForATenthOfASecond) {
    auto& manager = DownloadManager::Instance();
    manager.RegisterRequest(Noting("/f0.bin", "a"));
    ASSERT_TRUE(StepUntil([&] { return Count(" ok") == 1; }));
    EXPECT_TRUE(manager.isDownloading());
    RunFor(0.05);
    EXPECT_TRUE(manager.isDownloading());
    RunFor(0.1);
    EXPECT_FALSE(manager.isDownloading());
}

// A bundle transfer reports from the network pump and its freed slot starts the next waiting one
// at once; with the idle time completing transfers, one connection carries a whole queue within
// a frame instead of a frame or more per file.
TEST_F(DownloadManagerTest, AFinishedBundleTransferRefillsItsSlotWithinTheIdleTime) {
    auto& manager = DownloadManager::Instance();
    manager.SetMaxConnection(1);
    auto& web = Engine::WebRequestManager::Instance();
    web.SetCompleteInIdle(true);
    TestSupport::TempDir saved;
    std::vector<std::string> finished;
    for (int i = 0; i < 6; ++i) {
        Zelvin::Networking::DownloadAsset::DTODownloadAsset row;
        row.name = "f" + std::to_string(i);
        row.hash = row.name + ".bin";  // the file's name on the server
        manager.RegisterRequest(std::make_shared<Zelvin::Networking::DownloadAsset::BundleDownloadRequest>(
            server.BaseUrl(), (saved.Path() / row.name).string(), row,
            [&finished, name = row.name](DownloadRequest&) { finished.push_back(name); },
            [](DownloadRequest& failed) { ADD_FAILURE() << failed.url; }));
    }
    Step();  // the runner starts the first transfer
    int frames = 0;
    for (; frames < 20 && finished.size() < 6; ++frames) {
        web.IdleUntil(std::chrono::steady_clock::now() + std::chrono::seconds(2));
        Step();
    }
    EXPECT_EQ(finished, (std::vector<std::string>{"f0", "f1", "f2", "f3", "f4", "f5"}));
    EXPECT_LE(frames, 2);
    EXPECT_EQ(server.PeakConnections(), 1);
    web.SetCompleteInIdle(false);
}

// A caller answering a finished transfer often registers the next step of a chain (a catalogue,
// then its manifest): that request starts from the same answer, not a frame later.
TEST_F(DownloadManagerTest, ARequestRegisteredByAFinishCallbackStartsAtOnce) {
    auto& manager = DownloadManager::Instance();
    auto next = Noting("/f1.bin", "next");
    auto first = Noting("/f0.bin", "first");
    first->onRequestFinish = [&](DownloadRequest&) {
        events.push_back("first ok");
        manager.RegisterRequest(next);
    };
    manager.RegisterRequest(first);
    ASSERT_TRUE(StepUntil([&] { return Count("first ok") == 1; }));
    EXPECT_TRUE(manager.IsConnectionRequest(*next));
    ASSERT_TRUE(StepUntil([&] { return Count("next ok") == 1; }));
}

TEST_F(DownloadManagerTest, ARetriedRequestOvertakesTheWaitingOnes) {
    auto& manager = DownloadManager::Instance();
    manager.SetMaxConnection(1);
    server.InjectFault(DevFault::Stall("/f0.bin", 0.2));
    manager.RegisterRequest(Noting("/f0.bin", "running"));
    manager.RegisterRequest(Noting("/f1.bin", "waiting1"));
    manager.RegisterRequest(Noting("/f2.bin", "waiting2"));
    Step();
    manager.RetryDownload(Noting("/f3.bin", "retried"));
    ASSERT_TRUE(StepUntil([&] { return Count(" ok") == 4; }));
    EXPECT_EQ(events, (std::vector<std::string>{"running ok", "retried ok", "waiting1 ok", "waiting2 ok"}));
}

}  // namespace

namespace {

// A page change aborts and clears the queue and registers the new page's transfers; the old
// transfers' late Aborted reports must not stop the new ones.
TEST_F(DownloadManagerTest, AbortedTransfersReportingLateLeaveTheNextPagesTransfersRunning) {
    auto& manager = DownloadManager::Instance();
    server.InjectFault(DevFault::Stall("/f1.bin", 5.0));
    server.InjectFault(DevFault::Stall("/f2.bin", 5.0));
    manager.RegisterRequest(Noting("/f1.bin", "old1"));
    manager.RegisterRequest(Noting("/f2.bin", "old2"));
    Step(2);
    ASSERT_TRUE(manager.isDownloading());
    manager.Abort();
    manager.ClearReqest();
    server.InjectFault(DevFault::Stall("/f3.bin", 0.2));
    manager.RegisterRequest(Noting("/f3.bin", "new"));
    manager.RegisterRequest(Noting("/f4.bin", "next"));
    ASSERT_TRUE(
        StepUntil([&] { return Count("new ok") + Count("new error") == 1 && Count("next ok") == 1; }));
    EXPECT_EQ(Count("old1 error") + Count("old2 error"), 2u);
    EXPECT_EQ(Count("new ok"), 1u);
    EXPECT_EQ(manager.requestQuantity(), 0u);
}

}  // namespace
