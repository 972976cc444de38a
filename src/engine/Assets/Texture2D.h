#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Asset.h"
#include "Math/Color.h"

namespace Engine {

// An RGBA32 image. Pixel (0, 0) is the bottom-left corner; rows run upwards.
class Texture2D final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Texture2D;
    static constexpr int MAX_SIZE = 16384;

    explicit Texture2D(int width = 0, int height = 0, std::string name = {});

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
    void Resize(int width, int height);

    // Replaces size and pixels with the decoded PNG; false (and nothing changed) for bad data.
    bool LoadImage(const std::vector<std::uint8_t>& pngBytes);
    [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;

private:
    void ReleaseData() override;
    [[nodiscard]] std::size_t Index(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Engine
