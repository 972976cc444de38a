/*
 * Checks the placeholder picture generator: the colour derived from a name, the name drawn over
 * it, the sizes by kind and the refusal of bad sizes. The PNG is read back through
 * Texture2D::LoadImage, so the pixel checks run on decoded data. Fill turns the number
 * PlaceholderColor gives into the form GetPixel32 returns, which lets the two be compared for one
 * name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Assets/Texture2D.h"
#include "content/PlaceholderPicture.h"

namespace Tools {
namespace {

Engine::Color32 Fill(std::string_view name) {
    // The colour is packed as 0xRRGGBB and each cast keeps the low eight bits: 0x123456 gives r
    // 0x12, g 0x34 and b 0x56. Alpha is 255, so the picture must be opaque to match.
    const std::uint32_t rgb = PlaceholderColor(name);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

TEST(PlaceholderPicture, ColourComesFromTheNameAndTheNameIsWrittenOnIt) {
    auto png = PlaceholderPicture("card_10010001", 512, 720);
    ASSERT_TRUE(png) << png.GetError().message;
    // The directory has to exist first, as ofstream does not create it.
    std::filesystem::create_directories(PLACEHOLDER_OUTPUT);
    std::ofstream(std::string(PLACEHOLDER_OUTPUT) + "/card_10010001.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.Value().data()),
               static_cast<std::streamsize>(png.Value().size()));
    Engine::Texture2D picture;
    ASSERT_TRUE(picture.LoadImage(png.Value()));
    EXPECT_EQ(picture.Width(), 512);
    EXPECT_EQ(picture.Height(), 720);
    const auto fill = Fill("card_10010001");
    // Inside the frame, away from the text, the name's colour.
    EXPECT_EQ(picture.GetPixel32(40, 40), fill);
    EXPECT_EQ(picture.GetPixel32(470, 680), fill);
    // The middle band carries the text: pixels that are neither fill nor frame.
    int ink = 0;
    for (int y = 300; y < 420; ++y)
        for (int x = 0; x < 512; ++x) {
            const auto p = picture.GetPixel32(x, y);
            // The sum binds tighter than the comparison, so a pixel adds one when its three
            // channel differences total more than 60. Being off by 20 in each channel gives
            // exactly 60 and does not count.
            ink += std::abs(p.r - fill.r) + std::abs(p.g - fill.g) + std::abs(p.b - fill.b) > 60;
        }
    EXPECT_GT(ink, 500);
}

TEST(PlaceholderPicture, NamesGiveStableDistinctColours) {
    EXPECT_EQ(PlaceholderColor("bg_home_01"), PlaceholderColor("bg_home_01"));
    const char* names[] = {"bg_home_01", "bg_home_02", "icon_item_diamond", "banner_gacha_001",
                           "card_10010001"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        for (std::size_t j = i + 1; j < std::size(names); ++j)
            EXPECT_NE(PlaceholderColor(names[i]), PlaceholderColor(names[j])) << names[i] << " " << names[j];
}

TEST(PlaceholderPicture, KindsHaveScreenSizesAndBadSizesFail) {
    ASSERT_TRUE(PlaceholderSize("background"));
    EXPECT_EQ(PlaceholderSize("background")->width, 1136);
    EXPECT_EQ(PlaceholderSize("background")->height, 640);
    EXPECT_FALSE(PlaceholderSize("poster"));
    EXPECT_FALSE(PlaceholderPicture("x", 0, 10));
    EXPECT_FALSE(PlaceholderPicture("x", 5000, 10));
    // A long name on a small picture still fits (smaller text), and a one-pixel picture works.
    EXPECT_TRUE(PlaceholderPicture("partial/textures/sd/character/1000101_very_long_name", 64, 64));
    EXPECT_TRUE(PlaceholderPicture("dot", 1, 1));
}

}  // namespace
}  // namespace Tools
