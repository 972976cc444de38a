/*
 * Checks that InvokeContained logs a throwing listener once and still runs the rest, while Invoke
 * lets the exception out.
 */
#include "UI/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Base/Debug.h"

namespace {

TEST(EventContained, ListenerErrorsAreReportedAndTheOthersRun) {
    Engine::Event<int> event;
    std::vector<int> seen;
    // The throwing listener stands between the two others: 3 and then 30 in the list prove that
    // the one after it ran.
    event.AddListener([&](int v) { seen.push_back(v); });
    event.AddListener([](int) { throw std::runtime_error("boom"); });
    event.AddListener([&](int v) { seen.push_back(v * 10); });
    int reported = 0;
    const int token =
        Engine::Debug::AddLogReceived([&](std::string_view message, std::string_view, Engine::LogType) {
            if (message.find("boom") != std::string_view::npos) ++reported;
        });
    event.InvokeContained(3);
    Engine::Debug::RemoveLogReceived(token);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    EXPECT_EQ(reported, 1);
    EXPECT_THROW(event.Invoke(1), std::runtime_error) << "the plain form still propagates";
}

}  // namespace
