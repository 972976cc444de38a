/*
 * Checks how Debug passes a message on: first to the one sink, then to the registered handlers in
 * the order they were added. Debug's state is global, so the fixture resets it around each test
 * and installs a sink that records into `sunk`. The later tests change the handler list from
 * inside a handler, which is where the dispatch order matters most.
 */
#include "Base/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::Reset();
        // The sink captures the fixture, so it must not stay installed after the test; the Reset
        // in TearDown has to drop it. Type and text are copied into a string because a string_view
        // need not outlast the call.
        Debug::SetSink([this](LogType type, std::string_view message) {
            sunk.push_back(std::string(LogTypeName(type)) + ":" + std::string(message));
        });
    }
    void TearDown() override { Debug::Reset(); }

    std::vector<std::string> sunk;
};

TEST_F(DebugTest, SinkReceivesEveryLevelWithItsType) {
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::LogException(std::runtime_error("d"));
    EXPECT_EQ(sunk, (std::vector<std::string>{"Log:a", "Warning:b", "Error:c", "Exception:d"}));
}

TEST_F(DebugTest, HandlersRunInRegistrationOrderAfterTheSink) {
    std::vector<std::string> calls;
    auto first = Debug::AddLogReceived([&](std::string_view message, std::string_view, LogType) {
        // The size of `sunk` is the proof of order: it is already 1 when the first handler runs.
        calls.push_back("first:" + std::string(message) + ":" + std::to_string(sunk.size()));
    });
    auto second = Debug::AddLogReceived([&](std::string_view, std::string_view trace, LogType type) {
        calls.push_back("second:" + std::string(trace) + ":" + LogTypeName(type));
    });
    Debug::Write(LogType::Warning, "m", "trace");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:m:1", "second:trace:Warning"}));
    // The handlers refer to local variables, so they are removed before those go out of scope.
    Debug::RemoveLogReceived(first);
    Debug::RemoveLogReceived(second);
}

TEST_F(DebugTest, HandlerRemovingItselfDuringDispatchStopsAfterThatMessage) {
    std::vector<std::string> calls;
    int self = 0;
    // The handler needs its own id, which exists only once AddLogReceived has returned. Capturing
    // `self` by reference lets it see the value by the time a message arrives.
    self = Debug::AddLogReceived([&](std::string_view message, std::string_view, LogType) {
        calls.push_back("self:" + std::string(message));
        Debug::RemoveLogReceived(self);
    });
    auto other = Debug::AddLogReceived([&](std::string_view message, std::string_view, LogType) {
        calls.push_back("other:" + std::string(message));
    });
    Debug::Log("1");
    Debug::Log("2");
    // Removing itself must not make the dispatch skip the next handler, so "other" still gets
    // message 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "other:1", "other:2"}));
    Debug::RemoveLogReceived(other);
}

// The first handler changes the list on message 1 only. The victim behind it is never called,
// although it was registered when the dispatch began, and the added handler first runs for message
// 2.
TEST_F(DebugTest, HandlerRemovedByAnEarlierHandlerIsSkippedAndAddedOneWaitsForTheNextMessage) {
    std::vector<std::string> calls;
    int victim = 0;
    int added = 0;
    auto killer = Debug::AddLogReceived([&](std::string_view message, std::string_view, LogType) {
        calls.push_back("killer:" + std::string(message));
        if (message == "1") {
            Debug::RemoveLogReceived(victim);
            added = Debug::AddLogReceived([&](std::string_view m, std::string_view, LogType) {
                calls.push_back("added:" + std::string(m));
            });
        }
    });
    victim = Debug::AddLogReceived([&](std::string_view message, std::string_view, LogType) {
        calls.push_back("victim:" + std::string(message));
    });
    Debug::Log("1");
    Debug::Log("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"killer:1", "killer:2", "added:2"}));
    Debug::RemoveLogReceived(killer);
    Debug::RemoveLogReceived(added);
}

}  // namespace
}  // namespace Engine
