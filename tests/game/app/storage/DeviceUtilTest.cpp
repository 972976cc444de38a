/*
 * Checks how platform identifiers map to display names, which callbacks get invoked when some are
 * empty, and that a disposed timer stops counting. The tests share no state, so they can run in
 * any order.
 */
#include "app/storage/DeviceUtil.h"

#include <gtest/gtest.h>

#include "Core/Application.h"
#include "app/storage/GeneralUtil.h"
#include "app/storage/ProcessTimer.h"

using Zelvin::Util::DeviceUtil;
using Zelvin::Util::GeneralUtil;

namespace {

TEST(DeviceUtil, PlatformNamesOfPlayersOnly) {
    struct Case {
        std::string_view platform;
        std::optional<std::string> name;
    };
    // Editor and Linux identifiers are known inputs that must give an empty optional, not a
    // fallback string or the identifier itself.
    const Case cases[] = {
        {"Android", "Android"},   {"IPhonePlayer", "iOS"}, {"WindowsPlayer", "Windows"}, {"OSXPlayer", "OSX"},
        {"WebGLPlayer", "WebGL"}, {"WindowsEditor", {}},   {"LinuxPlayer", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.platform));
        EXPECT_EQ(DeviceUtil::GetPlatform(c.platform), c.name);
    }
    // Takes no argument, so this holds only where the test environment reports Android as its
    // platform.
    EXPECT_EQ(DeviceUtil::PlatformName(), "Android");
    EXPECT_EQ(DeviceUtil::AppliVersion(), Engine::Application::Version());
}

TEST(GeneralUtil, InvokesOnlyCallbacksThatAreSet) {
    std::vector<std::string> calls;
    GeneralUtil::InvokeAction(std::function<void()>{});
    GeneralUtil::InvokeAction(std::function<void()>([&] { calls.push_back("plain"); }));
    GeneralUtil::InvokeAction<int>(std::function<void(int)>{}, 1);
    GeneralUtil::InvokeAction<int>([&](int v) { calls.push_back("one " + std::to_string(v)); }, 2);
    // The first callback is empty, so the second one receives the 3.
    GeneralUtil::InvokeAction<int>(
        std::function<void(int)>{}, [&](int v) { calls.push_back("fallback " + std::to_string(v)); }, 3);
    GeneralUtil::InvokeAction<int, int>([&](int a, int b) { calls.push_back(std::to_string(a + b)); }, 4, 5);
    GeneralUtil::InvokeActionOrLogError<int>(std::function<void(int)>{}, 6);
    // Order counts in this comparison. The empty callbacks given 1 and 6 leave no entry, and "9"
    // is 4 + 5.
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "one 2", "fallback 3", "9"}));
}

TEST(ProcessTimer, StopsAtDispose) {
    Zelvin::Util::ProcessTimer timer;
    EXPECT_TRUE(timer.IsRunning());
    timer.Dispose();
    // Read after Dispose, so a timer that kept counting could differ at the second reading.
    const auto frozen = timer.Elapsed();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.Elapsed(), frozen);
}

}  // namespace
