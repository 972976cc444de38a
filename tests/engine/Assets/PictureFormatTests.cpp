/*
 * Checks how Texture2D decodes JPEG data, refuses damaged pictures and copies pixels from a read
 * source, then how shaders, materials and material overrides behave. JPEG input is made on the
 * spot with libjpeg, so the expected colours are known. The read source is static and shared by
 * all textures, so a test that installs one has to remove it again.
 */
#include <gtest/gtest.h>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <cstdio>

#include <cstdlib>

#include "Assets/Material.h"
#include "Assets/MaterialOverrideMap.h"
#include "Assets/Shader.h"
#include "Assets/Texture2D.h"
#include "HeadlessApp.h"

namespace Engine {
namespace {

// A JPEG of `w` x `h` whose top half is red and bottom half blue (rows top first, as JPEG stores them).
std::vector<std::uint8_t> EncodeJpeg(int w, int h) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Given a null pointer and size 0, libjpeg allocates the buffer itself and enlarges it as
    // needed. The pointer and size are final after jpeg_finish_compress.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space to choose its defaults, so the input fields must be set before it, and
    // the quality after it, or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. With a height of 16, rows
    // 0 to 7 are red and rows 8 to 15 blue.
    while (info.next_scanline < info.image_height) {
        const bool top = info.next_scanline < info.image_height / 2;
        for (int x = 0; x < w; ++x) {
            row[x * 3] = top ? 255 : 0;
            row[x * 3 + 1] = 0;
            row[x * 3 + 2] = top ? 0 : 255;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release this buffer. It came from malloc, so it needs free,
    // after the bytes have been copied out.
    std::free(out);
    return bytes;
}

// The colour channels may differ by the tolerance, since JPEG is lossy. Alpha must match exactly,
// because JPEG stores none and the decoder fills it in.
bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && a.a == b.a;
}

TEST(Texture2D, LoadImageDecodesJpegWithTheTopRowAtTheHighestY) {
    Texture2D texture;
    // JPEG row 0 lands at y = 15 in a texture 16 high. So y = 13 below is JPEG row 2, in the red
    // half, and y = 2 is row 13, in the blue half.
    ASSERT_TRUE(texture.LoadImage(EncodeJpeg(32, 16)));
    EXPECT_EQ(texture.Width(), 32);
    EXPECT_EQ(texture.Height(), 16);
    // Sample away from the colour edge, where compression blurs.
    EXPECT_TRUE(Near(texture.GetPixel32(5, 13), Color32{255, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(texture.GetPixel32(5, 2), Color32{0, 0, 255, 255}, 8));
}

TEST(Texture2D, PictureFormatIsToldByContentNotName) {
    // The same JPEG bytes load whatever the asset is called; a PNG signature inside other bytes does not.
    Texture2D texture(1, 1, "banner.png");
    ASSERT_TRUE(texture.LoadImage(EncodeJpeg(8, 8)));
    EXPECT_EQ(texture.Width(), 8);
}

TEST(Texture2D, DamagedPicturesLeaveTheTextureUnchanged) {
    // On data that ends early, libjpeg merely warns and fills in the missing part, so refusing the
    // half picture takes an extra check in LoadImage.
    auto jpeg = EncodeJpeg(16, 16);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"jpeg signature then garbage", {0xFF, 0xD8, 0xFF, 0x00, 0x12, 0x34, 0x56}},
        {"jpeg cut short", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
        {"neither png nor jpeg", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(3, 2);
        texture.SetPixel32(1, 1, Color32{1, 2, 3, 4});
        // Read after SetPixel32, so that a change made by that write is not mistaken for one made
        // by the failed load.
        const auto revision = texture.Revision();
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        EXPECT_EQ(texture.Width(), 3);
        EXPECT_EQ(texture.Height(), 2);
        EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{1, 2, 3, 4}));
        EXPECT_EQ(texture.Revision(), revision);
    }
}

TEST(Texture2D, Rgb24KeepsAlphaOpaque) {
    Texture2D texture(2, 2, TextureFormat::RGB24, false);
    // A pixel that was never written is opaque too.
    EXPECT_EQ(texture.GetPixel32(0, 0).a, 255);
    // The alpha of 0 is dropped: the format has no place for it, and reading gives 255.
    texture.SetPixel32(1, 1, Color32{10, 20, 30, 0});
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{10, 20, 30, 255}));
}

TEST(Texture2D, ReadPixelsCopiesTheReadSourceAndClipsToTheTexture) {
    // Each pixel carries its own source position, x in red and y in green, so the checks can tell
    // exactly which pixel was copied where.
    Texture2D::SetReadSource([](int x, int y, int w, int h, std::vector<Color32>& out) {
        out.clear();
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                out.push_back(
                    Color32{static_cast<std::uint8_t>(x + col), static_cast<std::uint8_t>(y + row), 0, 255});
        return true;
    });
    Texture2D texture(4, 4);
    // Source (10, 20) goes to (1, 2). Of the 4 x 4 block, 3 columns and 2 rows fit, so the last
    // pixel, (3, 3), comes from source (10 + 2, 20 + 1) = (12, 21). Pixel (0, 0) lies outside the
    // copied part and keeps its value.
    texture.ReadPixels(Rect{10, 20, 4, 4}, 1, 2);
    EXPECT_EQ(texture.GetPixel32(1, 2), (Color32{10, 20, 0, 255}));
    EXPECT_EQ(texture.GetPixel32(3, 3), (Color32{12, 21, 0, 255}));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{}));
    // Without this, later tests would still read from the function above.
    Texture2D::SetReadSource({});
}

TEST(Texture2D, ReadPixelsWithoutARendererReadsBlackAndWarnsOnce) {
    TestSupport::LogCapture log;
    Texture2D::SetReadSource({});
    Texture2D texture(2, 2, TextureFormat::RGB24, false);
    // Starts out bright, so that the black found later must have come from ReadPixels.
    texture.SetPixel32(0, 0, Color32{200, 200, 200, 255});
    texture.ReadPixels(Rect{0, 0, 2, 2}, 0, 0);
    texture.ReadPixels(Rect{0, 0, 2, 2}, 0, 0);
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST(Shader, FindAnswersOneObjectPerNameAndNullForUnknownNames) {
    auto a = Shader::Find("Mobile/Particles/Alpha Blended");
    ASSERT_NE(a, nullptr);
    // Compares pointers: code holding the same shader name shares one object.
    EXPECT_EQ(a, Shader::Find("Mobile/Particles/Alpha Blended"));
    EXPECT_EQ(a->GetBlendMode(), BlendMode::Alpha);
    EXPECT_EQ(Shader::Find("Mobile/Particles/Additive")->GetBlendMode(), BlendMode::Additive);
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    auto custom = Shader::Register("Custom/Glow", BlendMode::Additive);
    EXPECT_EQ(Shader::Find("Custom/Glow"), custom);
}

TEST(Material, MadeFromAShaderCarriesItsTextureAndProperties) {
    auto texture = std::make_shared<Texture2D>(2, 2, "chara");
    auto material = std::make_shared<Material>(Shader::Find("Mobile/Particles/Alpha Blended"));
    EXPECT_EQ(material->Name(), "Mobile/Particles/Alpha Blended");
    material->SetMainTexture(texture);
    material->SetFloat("_Size", 1.5f);
    material->SetColor(Color{1, 0, 0, 0.5f});
    EXPECT_EQ(material->MainTexture(), texture);
    // The main texture is the property "_MainTex" under another name, and SetColor without a name
    // sets "_Color".
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    EXPECT_TRUE(material->HasProperty("_MainTex"));
    EXPECT_TRUE(material->HasProperty("_Color"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Size"), 1.5f);
    // Properties that were never set have defaults: white for a colour and null for a texture.
    EXPECT_EQ(material->GetColor("_TintColor"), Color::white());
    EXPECT_EQ(material->GetTexture("_AlphaTex"), nullptr);

    // A copy has its own values; the original is untouched.
    Material copy(*material);
    copy.SetFloat("_Size", 0.0f);
    copy.SetMainTexture(nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_Size"), 1.5f);
    EXPECT_EQ(material->MainTexture(), texture);
    // The property values are copied, but the shader object is shared.
    EXPECT_EQ(copy.GetShader(), material->GetShader());
}

TEST(MaterialOverrideMap, ResolvesOverriddenMaterialsAndLeavesOthers) {
    auto atlas = std::make_shared<Material>("chara_Material");
    auto other = std::make_shared<Material>("quest_Material");
    // A copy with equal contents is still another material: the map goes by the object and not by
    // its name or values.
    auto dressed = std::make_shared<Material>(*atlas);
    MaterialOverrideMap map;
    map.Set(atlas, dressed);
    // A null on either side is ignored, so the count stays at 1 and `other` resolves to itself.
    map.Set(nullptr, dressed);
    map.Set(other, nullptr);
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_EQ(map.Resolve(atlas), dressed);
    EXPECT_EQ(map.Resolve(other), other);
    EXPECT_EQ(map.Resolve(nullptr), nullptr);

    auto redressed = std::make_shared<Material>(*atlas);
    // Setting the same original again replaces its entry and does not add a second one.
    map.Set(atlas, redressed);
    EXPECT_EQ(map.Count(), 1u);
    EXPECT_EQ(map.Resolve(atlas), redressed);
    map.Remove(atlas);
    EXPECT_EQ(map.Resolve(atlas), atlas);
}

TEST(MaterialOverrideMap, AFreedOriginalDoesNotMatchANewMaterialAtItsAddress) {
    MaterialOverrideMap map;
    auto dressed = std::make_shared<Material>("dressed");
    {
        // The map must not keep the original alive: it is freed at the end of this block while its
        // entry may still exist.
        auto atlas = std::make_shared<Material>("old");
        map.Set(atlas, dressed);
    }
    // Whatever lands at the freed address is not the original.
    for (int i = 0; i < 16; ++i) {
        // Each new material is freed before the next is made, so the allocator is likely to reuse
        // the old address within the 16 tries. A lookup by address alone would then wrongly return
        // `dressed`.
        auto fresh = std::make_shared<Material>("new");
        EXPECT_EQ(map.Resolve(fresh), fresh);
    }
}

}  // namespace
}  // namespace Engine
