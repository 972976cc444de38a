/*
 * Checks how Event treats its listener list: what one Invoke reaches while listeners are added and
 * removed during it, how tokens and copies relate, and what a throwing listener does to later
 * ones.
 */
#include <gtest/gtest.h>

#include "UI/Event.h"

using namespace Engine;

TEST(Event, InvokeRunsTheListenersPresentWhenItStarts) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first lambda, which captures it by reference, because the token exists
    // only once the second AddListener returns.
    ListenerToken second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
        event.RemoveListener(second);
    });
    second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
    // The first Invoke leaves "first" and one "added"; the second Invoke appends another "added"
    // and its repeated removal finds nothing, giving 3.
    EXPECT_EQ(event.ListenerCount(), 3);
}

TEST(Event, TokensRemoveOneListenerAndCopiesKeepTheirOwn) {
    Event<> event;
    int a = 0, b = 0;
    ListenerToken ta = event.AddListener([&] { ++a; });
    event.AddListener([&] { ++b; });
    EXPECT_NE(ta, 0u);
    Event<> copy = event;
    event.RemoveListener(ta);
    event.RemoveListener(ta);  // twice: ignored
    event.Invoke();
    copy.Invoke();
    // The copy was taken before the removal, so it still runs the first listener once.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    copy.RemoveAllListeners();
    copy.Invoke();
    EXPECT_EQ(b, 2);
}

TEST(Event, AnExceptionStopsTheRemainingListeners) {
    Event<> event;
    int after = 0;
    event.AddListener([] { throw std::runtime_error("listener failed"); });
    event.AddListener([&] { ++after; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}
