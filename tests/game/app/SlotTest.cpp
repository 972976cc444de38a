#include "app/Slot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(Slot, ATokenUninstallsOnlyWhatItInstalled) {
    Slot<int(int)> slot;
    EXPECT_FALSE(slot);
    {
        auto token = slot.Install([](int x) { return x * 2; });
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot(21), 42);
    }
    EXPECT_FALSE(slot);

    // An older token going out of scope leaves a newer install alone.
    auto first = slot.Install([](int) { return 1; });
    auto second = slot.Install([](int) { return 2; });
    first.Uninstall();
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot(0), 2);

    // A moved token still owns the install; the moved-from one owns nothing.
    auto moved = std::move(second);
    second.Uninstall();
    EXPECT_TRUE(slot);
    moved.Uninstall();
    EXPECT_FALSE(slot);
}

TEST(Slot, ResetAllEmptiesEverySlotAndOldTokensStayHarmless) {
    Slot<void()> a;
    Slot<std::string(const std::string&)> b;
    a.Install([] {}).Release();
    auto kept = b.Install([](const std::string& s) { return s + "!"; });
    Slots::ResetAll();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    // A token from before the reset does not clear what is installed after it.
    auto fresh = b.Install([](const std::string& s) { return s; });
    kept.Uninstall();
    ASSERT_TRUE(b);
    EXPECT_EQ(b("x"), "x");
}

}  // namespace
