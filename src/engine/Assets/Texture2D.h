#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Asset.h"
#include "Base/ScreenVersion.h"
#include "Math/Color.h"
#include "Math/Rect.h"

namespace Engine {

// How a texture's pixels are meant; storage is always RGBA32 (RGB24 keeps alpha at 255).
enum class TextureFormat { RGBA32 = 4, RGB24 = 3 };

// An RGBA32 image. Pixel (0, 0) is the bottom-left corner; rows run upwards.
class Texture2D final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Texture2D;
    static constexpr int MAX_SIZE = 16384;

    explicit Texture2D(int width = 0, int height = 0, std::string name = {});
    Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string name = {});

    [[nodiscard]] TextureFormat GetFormat() const { return _format; }

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }

    // Coordinates outside the image are clamped to its edge.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    [[nodiscard]] Color32 GetPixel32(int x, int y) const;
    // Writes outside the image are ignored.
    void SetPixel(int x, int y, Color color);
    void SetPixel32(int x, int y, Color32 color);
    // Bottom row first.
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const { return _pixels; }
    // The pixel store for writers that fill whole frames (a movie frame); call Apply() after.
    [[nodiscard]] Color32* PixelData() { return _pixels.data(); }
    void Resize(int width, int height);

    // Replaces size and pixels with the decoded PNG or JPEG (told apart by their signatures, not
    // by a file name); false (and nothing changed) for anything else or for bad data.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // A decoded picture, bottom row first: what LoadImage does in two halves, the decoding
    // (pure, on any thread) and taking the pixels over (on the main thread).
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };
    [[nodiscard]] static std::optional<Picture> Decode(const std::vector<std::uint8_t>& bytes);
    void Adopt(Picture picture);
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;

    // Counts every change of size or pixels; the renderer re-uploads a texture when it moves.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }
    // Pixel changes are seen at once; this only marks the texture changed, as engines expect.
    void Apply() {
        ++_revision;
        ScreenVersion::Bump();
    }

    // Copies `source` (pixels, bottom-left origin) of what was drawn last into this texture at
    // (destX, destY). What "drawn last" is comes from the renderer: the screen's last frame, or
    // the render texture a camera drew into. Without a renderer the region reads black.
    void ReadPixels(Rect source, int destX, int destY);

    // Fills `out` (width x height, bottom row first) from the renderer's current read target,
    // starting at (x, y); false when nothing can be read.
    using ReadSource = std::function<bool(int x, int y, int width, int height, std::vector<Color32>& out)>;
    static void SetReadSource(ReadSource source);

    // Hands `texture` to the renderer for upload now, ahead of the frame that first draws it;
    // nothing without a renderer attached (it installs the uploader).
    static void UploadAhead(const std::shared_ptr<Texture2D>& texture);
    using Uploader = std::function<void(const std::shared_ptr<Texture2D>& texture)>;
    static void SetUploader(Uploader uploader);

private:
    void ReleaseData() override;
    [[nodiscard]] std::size_t Index(int x, int y) const;

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    std::uint64_t _revision = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Engine
