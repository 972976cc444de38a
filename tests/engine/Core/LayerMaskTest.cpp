/*
 * Checks the table that maps layer numbers 0 to 31 to names, and the bit masks built from those
 * names. Game layers can be named, engine layers cannot be renamed, and failed lookups give -1 or
 * an empty string.
 */
#include <gtest/gtest.h>

#include "Core/LayerMask.h"

using namespace Engine;

namespace {

struct LayerNames : ::testing::Test {
    // Names are shared static state, so they are reset for the next test.
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerNames, EngineLayersAndGameLayersByName) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), LayerMask::UI);
    EXPECT_EQ(LayerMask::NameToLayer("TutorialMask"), -1);
    // Unnamed layers read as "", yet looking up "" must not find one of them.
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    ASSERT_TRUE(LayerMask::SetLayerName(8, "TutorialMask"));
    EXPECT_EQ(LayerMask::NameToLayer("TutorialMask"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "TutorialMask");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerNames, RefusesEngineLayersOutOfRangeAndTakenNames) {
    // Layers 5 and 7 belong to the engine, 32 and -1 are out of range, and 9 is free but "UI" is
    // taken.
    struct Case {
        int layer;
        const char* name;
    } cases[] = {{5, "Popup"}, {7, "Popup"}, {32, "Popup"}, {-1, "Popup"}, {9, "UI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + " " + c.name);
        EXPECT_FALSE(LayerMask::SetLayerName(c.layer, c.name));
    }
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::NameToLayer("Popup"), -1);
    // Renaming a layer to its own name is fine.
    ASSERT_TRUE(LayerMask::SetLayerName(9, "Report"));
    EXPECT_TRUE(LayerMask::SetLayerName(9, "Report"));
}

TEST_F(LayerNames, MasksOfNamesAndTheirBits) {
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Top"));
    const LayerMask mask = LayerMask::GetMask({"UI", "Top", "Unknown"});
    // The unknown name adds no bit. Bit 31 is the sign bit of an int, hence the unsigned
    // comparison.
    EXPECT_EQ(static_cast<unsigned>(mask.value), (1u << 5) | (1u << 31));
    EXPECT_TRUE(mask.Contains(5));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(0));
    // Shifting by 32 or by a negative count is undefined, so such layers need a range check.
    EXPECT_FALSE(mask.Contains(32));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_TRUE(LayerMask::Everything().Contains(17));
    const int asInt = mask;
    EXPECT_EQ(asInt, mask.value);
}

}  // namespace
