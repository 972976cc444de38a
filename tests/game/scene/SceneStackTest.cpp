/*
 * Exercises the bounded scene history with named string entries, covering trimming, reads outside
 * the range and cutting back to a name. The two helpers build a stack from a list of names and
 * turn it back into one, so the tests can compare whole contents in order, oldest first.
 */
#include "scene/SceneStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelvin::Game::Scene::SceneStack;
using Entry = std::shared_ptr<std::string>;

namespace {

SceneStack<Entry> StackOf(const std::vector<std::string>& names, int capacity = 5) {
    SceneStack<Entry> stack(capacity);
    for (const auto& name : names)
        stack.Push(name, std::make_shared<std::string>(name));
    return stack;
}

std::vector<std::string> Names(const SceneStack<Entry>& stack) {
    std::vector<std::string> out;
    // A null entry becomes a visible marker instead of being dereferenced, so it would show up in
    // a failed comparison.
    stack.Foreach([&](const Entry& e) { out.push_back(e ? *e : "<none>"); });
    return out;
}

}  // namespace

TEST(SceneStack, KeepsTheNewestEntriesUpToItsCapacity) {
    // Six pushes into the default capacity of five drop the oldest entry, "a".
    auto stack = StackOf({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(Names(stack), (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    stack.UpdateStackRange(2);
    EXPECT_EQ(Names(stack), (std::vector<std::string>{"e", "f"}));
    // Lowering the capacity trims at once, without waiting for another push.
    stack.setCapacity(1);
    EXPECT_EQ(Names(stack), (std::vector<std::string>{"f"}));
}

TEST(SceneStack, ReadsOutsideTheStackAnswerNone) {
    auto stack = StackOf({"a", "b"});
    struct Case {
        int index;
        const char* expected;
    };
    for (const Case& c :
         {Case{-1, nullptr}, Case{0, "a"}, Case{1, "b"}, Case{2, nullptr}, Case{100, nullptr}}) {
        Entry got = stack.At(c.index);
        // The null case is split off because a missing entry cannot be compared by value.
        if (c.expected) {
            ASSERT_TRUE(got) << c.index;
            EXPECT_EQ(*got, c.expected);
        } else {
            EXPECT_FALSE(got) << c.index;
        }
    }
    SceneStack<Entry> empty(5);
    EXPECT_FALSE(empty.Pop());
    EXPECT_FALSE(empty.Last());
    EXPECT_EQ(empty.count(), 0);
}

TEST(SceneStack, CutBackKeepsTheFirstEntryOfThatName) {
    auto stack = StackOf({"a", "b", "c", "d"});
    // The named entry itself stays: cutting back to "b" removes "c" and "d". An unknown name, as
    // below, removes nothing.
    stack.RemoveAtFromSceneNameToLast("b");
    EXPECT_EQ(Names(stack), (std::vector<std::string>{"a", "b"}));
    stack.RemoveAtFromSceneNameToLast("zzz");
    EXPECT_EQ(Names(stack), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(stack.Contains("a"));
    EXPECT_FALSE(stack.Contains("c"));
}
