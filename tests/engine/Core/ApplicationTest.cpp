/*
 * Drives the static Application interface from a headless fixture and checks what a frame loop
 * client can rely on: where data lives, how hooks are ordered, when a run ends and when a frame
 * waits. Hooks, the pump and the idle wait are lambdas that append to local lists, so each test
 * steps the loop first and then compares the recorded order. The wait tests also measure against
 * the steady clock. The last test stands apart and covers the process-wide type name table without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "Core/TypeNames.h"
#include "HeadlessApp.h"
#include "Time/Time.h"

using namespace Engine;

namespace Game::Storage {
// Only its qualified name matters: the namespaces supply the parts that become the dots in
// Game.Storage.SaveRecord.
struct SaveRecord {};
}  // namespace Game::Storage

namespace {

class App : public TestSupport::HeadlessApp {};

}  // namespace

TEST_F(App, PathsLiveUnderTheDataRootAndDeviceIdIsStablePerRoot) {
    EXPECT_EQ(Application::DataRoot(), dataRoot.String());
    // rfind with position 0 can match at index 0 only, so a result of 0 means the path starts with
    // the data root.
    EXPECT_EQ(Application::PersistentDataPath().rfind(dataRoot.String(), 0), 0u);
    EXPECT_EQ(Application::TemporaryCachePath().rfind(dataRoot.String(), 0), 0u);
    EXPECT_NE(Application::PersistentDataPath(), Application::TemporaryCachePath());

    std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Application::SetDataRoot(dataRoot.String());  // forgets the cached id; reads it back from disk
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);

    // A fresh directory holds no stored id, so moving the root there must yield a different one.
    TestSupport::TempDir other;
    Application::SetDataRoot(other.String());
    EXPECT_NE(Application::DeviceUniqueIdentifier(), id);
    EXPECT_GT(Application::FreeStorageBytes(other.String()), 0);
    // A path that does not exist gives -1, which cannot be mistaken for a byte count.
    EXPECT_EQ(Application::FreeStorageBytes(other.String() + "/missing/dir"), -1);
}

TEST_F(App, PlatformFactsAndSettings) {
    EXPECT_EQ(Application::Platform(), "Android");
    EXPECT_FALSE(Application::Version().empty());
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
}

TEST_F(App, OpenUrlIsRecordedAndClipboardRoundTrips) {
    Application::OpenURL("https://example.invalid/help");
    ASSERT_EQ(Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(Application::OpenedURLs()[0], "https://example.invalid/help");
    Application::SetClipboard("転送コード");
    EXPECT_EQ(Application::Clipboard(), "転送コード");
}

TEST_F(App, FrameHooksRunInTheirPhaseAndCanBeRemoved) {
    std::vector<std::string> order;
    int input = Application::AddFrameHook(FramePhase::Input, [&] { order.push_back("input"); });
    (void)Application::AddFrameHook(FramePhase::EndOfFrame, [&] { order.push_back("end"); });
    (void)Application::AddFrameHook(FramePhase::Render, [&] { order.push_back("render"); });
    Step();
    // EndOfFrame hooks come before Render hooks, so work done in the former is finished when
    // rendering starts.
    EXPECT_EQ(order, (std::vector<std::string>{"input", "end", "render"}));
    Application::RemoveFrameHook(input);
    order.clear();
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"end", "render"}));
}

TEST_F(App, FrameHooksOfOnePhaseRunByOrderThenAddition) {
    std::vector<std::string> order;
    (void)Application::AddFrameHook(
        FramePhase::Input, [&] { order.push_back("tweens"); }, FRAME_ORDER_TWEENS);
    (void)Application::AddFrameHook(FramePhase::Input, [&] { order.push_back("a"); });
    (void)Application::AddFrameHook(FramePhase::Input, [&] { order.push_back("b"); });
    (void)Application::AddFrameHook(
        FramePhase::Input, [&] { order.push_back("events"); }, FRAME_ORDER_INPUT_DISPATCH);
    Step();
    // The order value sorts first and addition only breaks ties: tweens was added first yet runs
    // last, events was added last yet runs first, and a and b share the default order.
    EXPECT_EQ(order, (std::vector<std::string>{"events", "a", "b", "tweens"}));
}

TEST_F(App, RunStopsAfterFramesOrQuit) {
    Application::Run(5);
    EXPECT_EQ(Time::FrameCount(), 5u);
    int frames = 0;
    (void)Application::AddFrameHook(FramePhase::Render, [&] {
        // Run without a count goes on until Quit, so this call is what lets the test return.
        // Quitting inside the third frame ends the loop with no fourth.
        if (++frames == 3) Application::Quit();
    });
    Application::Run();
    EXPECT_EQ(frames, 3);
}

// The idle wait only ever follows a frame's step, with that frame's end as its deadline; fixed-step
// frames never wait. (A real-time frame that overruns its time has no idle rest.)
TEST_F(App, RealTimeFramesSpendTheirRestInTheNetworkIdleWait) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::string> order;
    std::vector<Clock::time_point> deadlines;
    Application::SetNetworkPump([&] { order.push_back("pump"); });
    Application::SetNetworkIdleWait([&](Clock::time_point deadline) {
        // The wait is only worth calling while there is time left, so the deadline must still lie
        // ahead.
        EXPECT_GT(deadline, Clock::now());
        order.push_back("idle");
        deadlines.push_back(deadline);
    });
    Application::SetTargetFrameRate(100);
    Application::Run(3);
    // Headless frames with no transfer in flight skip the wait even though a target rate is set.
    EXPECT_EQ(order, (std::vector<std::string>{"pump", "pump", "pump"}));

    order.clear();
    Application::SetHeadless(false);
    Application::Run(3);
    EXPECT_EQ(std::count(order.begin(), order.end(), "pump"), 3);
    // How many frames rest depends on the machine, so only one wait at least is required, while
    // the pump count stays exact.
    EXPECT_FALSE(deadlines.empty());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == "idle") {
            // The entry before a wait must be a pump: pump, pump, idle passes, but idle, idle or a
            // leading idle fails.
            EXPECT_TRUE(i > 0 && order[i - 1] == "pump") << i;
        }
    }
    // Sorted with no equal neighbours means strictly rising, so no two waits share a deadline.
    EXPECT_TRUE(std::is_sorted(deadlines.begin(), deadlines.end()));
    EXPECT_TRUE(std::adjacent_find(deadlines.begin(), deadlines.end()) == deadlines.end());
}

// While a transfer is in flight a headless frame lasts its fixed step on the wall clock too, so a
// time-out counted in frames cannot fire before the peer had that long to answer; with nothing in
// flight headless frames run flat out.
TEST_F(App, HeadlessFramesLastTheirStepWhileTheNetworkIsBusy) {
    using Clock = std::chrono::steady_clock;
    bool busy = true;
    std::vector<Clock::time_point> deadlines;
    Application::SetNetworkBusy([&] { return busy; });
    Application::SetNetworkIdleWait([&](Clock::time_point deadline) { deadlines.push_back(deadline); });
    Application::SetFixedFrameStep(0.02);
    const auto start = Clock::now();
    Application::Run(5);
    // Five frames of 0.02 s make 100 ms.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(deadlines.size(), 5u);

    // The busy callback captures the flag by reference, so the loop sees the change from the next
    // run on.
    busy = false;
    deadlines.clear();
    Application::Run(5);
    EXPECT_TRUE(deadlines.empty());
}

TEST(TypeNames, RegisteredNameWinsElseDottedCppName) {
    // Registered names outlive a test, so the table is reset both before the default name is
    // checked and after the override.
    TypeNames::Reset();
    EXPECT_EQ(TypeNames::Of<Game::Storage::SaveRecord>(), "Game.Storage.SaveRecord");
    TypeNames::Register(typeid(Game::Storage::SaveRecord), "Zelvin.Storage.SaveRecord");
    EXPECT_EQ(TypeNames::Of<Game::Storage::SaveRecord>(), "Zelvin.Storage.SaveRecord");
    TypeNames::Reset();
}
