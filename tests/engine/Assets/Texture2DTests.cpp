/*
 * Checks the PNG path of Texture2D in both directions. A fixture file is decoded and read pixel by
 * pixel, a texture built in memory is encoded and decoded again, and broken input is fed to a
 * texture that already holds a pixel. Row 0 is the bottom row throughout, so PNG's top-down rows
 * have to be flipped on the way in and on the way out.
 */
#include "Assets/Texture2D.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace Engine {
namespace {

std::vector<std::uint8_t> ReadFixture(const char* name) {
    std::ifstream in(std::string(ASSETS_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};

// The fixture's top row is red, green; its bottom row blue, white.
TEST(Texture2D, LoadImagePutsTheImagesTopRowAtTheHighestY) {
    Texture2D texture;
    ASSERT_TRUE(texture.LoadImage(ReadFixture("orientation-2x2.png")));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.GetPixel32(0, 0), BLUE);
    EXPECT_EQ(texture.GetPixel32(1, 0), WHITE);
    EXPECT_EQ(texture.GetPixel32(0, 1), RED);
    EXPECT_EQ(texture.GetPixel32(1, 1), GREEN);
    // x 5 clamps to 1 and y -3 clamps to 0, which is the white bottom right pixel.
    EXPECT_EQ(texture.GetPixel(5, -3), Color::white()) << "outside coordinates clamp to the edge";
}

TEST(Texture2D, EncodeToPNGRoundTripsPixelsAndOrientation) {
    Texture2D texture(3, 2);
    texture.SetPixel32(0, 0, RED);
    texture.SetPixel32(2, 1, Color32{10, 20, 30, 40});
    texture.SetPixel(1, 1, Color::green());
    // Lies outside the 3x2 texture. The write must leave the green pixel at (1, 1) alone and must
    // not upset the encoding.
    texture.SetPixel32(7, 7, BLUE);
    auto png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.GetPixels32(), texture.GetPixels32());
    EXPECT_EQ(decoded.GetPixel32(1, 1), GREEN);
}

TEST(Texture2D, LoadImageRejectsDataThatIsNotPngAndKeepsThePixels) {
    Texture2D texture(1, 1);
    texture.SetPixel32(0, 0, RED);
    auto png = ReadFixture("orientation-2x2.png");
    // Half the file still begins with the PNG signature, so this case gets further than the empty
    // and three-byte ones.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    for (const auto& bad : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3}, truncated}) {
        EXPECT_FALSE(texture.LoadImage(bad));
        EXPECT_EQ(texture.Width(), 1);
        EXPECT_EQ(texture.GetPixel32(0, 0), RED);
    }
}

}  // namespace
}  // namespace Engine
