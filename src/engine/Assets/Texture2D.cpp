#include "Assets/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "Base/Assert.h"

namespace Engine {

Texture2D::Texture2D(int width, int height, std::string name) : Asset(KIND, std::move(name)) {
    Resize(width, height);
}

void Texture2D::Resize(int width, int height) {
    CLIENT_ASSERT(width >= 0 && height >= 0 && width <= MAX_SIZE && height <= MAX_SIZE);
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
}

std::size_t Texture2D::Index(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y).ToColor();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (_pixels.empty()) return {};
    return _pixels[Index(x, y)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    SetPixel32(x, y, Color32::From(color));
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[Index(x, y)] = color;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& pngBytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (pngBytes.empty() || !png_image_begin_read_from_memory(&image, pngBytes.data(), pngBytes.size()))
        return false;
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIZE || image.height > MAX_SIZE) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(static_cast<std::size_t>(image.width) * image.height);
    // A negative stride stores the rows bottom-up, the texture's own order.
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _pixels = std::move(pixels);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (_width == 0 || _height == 0) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, _pixels.data(), stride, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), stride, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

void Texture2D::ReleaseData() {
    _width = 0;
    _height = 0;
    std::vector<Color32>().swap(_pixels);
}

}  // namespace Engine
