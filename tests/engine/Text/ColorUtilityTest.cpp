/*
 * Checks colour parsing and writing in both directions: text to colour bytes, the inputs that must
 * be refused, and colours back to hex, ending with a round trip.
 */
#include "Text/ColorUtility.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A failed parse is recorded and gives a default colour, so the optional is never read while empty
// and the remaining cases still run.
Color32 Bytes(std::string_view text) {
    auto color = ColorUtility::TryParseHtmlString(text);
    EXPECT_TRUE(color.has_value()) << text;
    return color ? Color32::From(*color) : Color32{};
}

// Short forms double each digit: "#F80" is FF 88 00, or 255, 136, 0. Without alpha digits the
// colour is opaque, and names match in either case.
TEST(ColorUtility, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#FF6666FF", {255, 102, 102, 255}},
        {"#ff6666", {255, 102, 102, 255}},
        {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},
        {"#00000000", {0, 0, 0, 0}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"red", {255, 0, 0, 255}},
        {"White", {255, 255, 255, 255}},
        {"GREY", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
        {"darkblue", {0, 0, 160, 255}},
        {"orange", {255, 165, 0, 255}},
        {"clear", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Bytes(c.text), c.expected);
    }
}

// Digit counts other than 3, 4, 6 and 8 fail, as do a missing "#", spaces at either end and a name
// with extra letters.
TEST(ColorUtility, RejectsEverythingElse) {
    for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "redd",
                            " red", "#FF0000 ", "rgb(1,2,3)"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad).has_value());
    }
}

TEST(ColorUtility, WritesUpperCaseHexOfTheRoundedBytes) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color{1, 0.4f, 0.4f, 1}), "FF6666");
    // 0.4 * 255 is 102, hex 66; 0.5 * 255 is 127.5, which rounds up to 128, hex 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color{1, 0.4f, 0.4f, 0.5f}), "FF666680");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
    for (const char* text : {"#0A1B2C3D", "#FFFFFFFF", "#80808080"}) {
        auto color = ColorUtility::TryParseHtmlString(text);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ("#" + ColorUtility::ToHtmlStringRGBA(*color), text);
    }
}

}  // namespace
}  // namespace Engine
