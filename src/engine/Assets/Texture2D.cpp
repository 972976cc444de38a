/*
 * Keeps a picture in memory as 32-bit pixels, bottom row first, and converts it from PNG or JPEG
 * and back to PNG. Loading runs in two steps: Decode turns bytes into a separate Picture, then
 * Adopt moves it into the texture. Each change to the pixels raises both the texture's revision
 * and the global screen version. Reading the screen and uploading go through callbacks installed
 * from outside, shared by all textures.
 */
#include "Assets/Texture2D.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "Base/Assert.h"
#include "Base/Debug.h"

namespace Engine {
namespace {

// The warned flag belongs to the installed source, so installing another one allows a fresh
// warning.
struct ReadState {
    Texture2D::ReadSource source;
    bool warned = false;
};

ReadState& Reader() {
    static ReadState state;
    return state;
}

bool IsPng(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof SIGNATURE && std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) == 0;
}

bool IsJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, and the callbacks
// cast that pointer to the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool truncated;
};

// libjpeg reports fatal errors by calling this; it must not return.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}

// A picture cut short decodes with grey filled in; that is damage, not a picture.
void OnJpegEmit(j_common_ptr info, int level) {
    // Negative levels are warnings, which libjpeg itself survives by padding the data. The flag
    // lets the decoder refuse the result later.
    auto* error = reinterpret_cast<JpegError*>(info->err);
    if (level < 0 && error->manager.msg_code == JWRN_JPEG_EOF) error->truncated = true;
}

// Rows bottom-up, alpha 255. Nothing in `out` is touched on failure. No C++ objects with
// destructors live between setjmp and a possible longjmp.
bool DecodeJpeg(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::vector<Color32>& out) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    error.manager.output_message = OnJpegMessage;
    error.manager.emit_message = OnJpegEmit;
    // Held by pointers that do not change after setjmp, so they are still valid after a longjmp
    // and both buffers can be deleted on either path.
    std::vector<Color32>* pixels = new std::vector<Color32>();
    std::vector<std::uint8_t>* row = new std::vector<std::uint8_t>();
    // Volatile because it is written after setjmp and read after a possible longjmp, when an
    // ordinary local would be indeterminate.
    volatile bool ok = false;
    // The first return is 0 and runs the decode; a fatal error returns here with 1 and falls
    // through to the cleanup.
    if (setjmp(error.jump) == 0) {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        // The size is checked before the buffers are allocated, so a header with huge dimensions
        // is refused cheaply.
        if (info.output_width > 0 && info.output_height > 0 && info.output_width <= Texture2D::MAX_SIZE &&
            info.output_height <= Texture2D::MAX_SIZE && info.output_components == 3) {
            const std::size_t w = info.output_width;
            const std::size_t h = info.output_height;
            pixels->resize(w * h);
            row->resize(w * 3);
            while (info.output_scanline < info.output_height) {
                JSAMPROW rows[1] = {row->data()};
                const std::size_t y = info.output_scanline;
                if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
                // JPEG delivers the top row first, so rows are flipped: with h = 4, scanline 0
                // goes to row 3 and scanline 3 to row 0.
                Color32* dst = pixels->data() + (h - 1 - y) * w;
                for (std::size_t x = 0; x < w; ++x)
                    dst[x] = Color32{(*row)[x * 3], (*row)[x * 3 + 1], (*row)[x * 3 + 2], 255};
            }
            if (info.output_scanline == info.output_height && !error.truncated) {
                // Finishing can still raise a fatal error, so the outputs are written only after
                // it returns.
                jpeg_finish_decompress(&info);
                width = static_cast<int>(w);
                height = static_cast<int>(h);
                out.swap(*pixels);
                ok = true;
            }
        }
    }
    jpeg_destroy_decompress(&info);
    delete pixels;
    delete row;
    return ok;
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : Asset(KIND, std::move(name)) {
    Resize(width, height);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string name)
    : Asset(KIND, std::move(name)), _format(format) {
    (void)mipChain;  // the 2D renderer samples level 0 only
    Resize(width, height);
    // RGB24 has no alpha of its own, yet pixels are stored with four channels; they start opaque
    // here, and the pixel writers force 255 again.
    if (format == TextureFormat::RGB24)
        for (auto& p : _pixels)
            p.a = 255;
}

// Discards the old contents, even when the size stays the same.
void Texture2D::Resize(int width, int height) {
    CLIENT_ASSERT(width >= 0 && height >= 0 && width <= MAX_SIZE && height <= MAX_SIZE);
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
    ++_revision;
    ScreenVersion::Bump();
}

// Coordinates outside are clamped to the edge: in a 4 by 3 texture, (5, 1) becomes (3, 1), index 1
// * 4 + 3 = 7. The texture must not be empty, or the clamp range would be inverted.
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
    // Writes outside are dropped, unlike reads, which clamp; a dropped write leaves the revision
    // alone.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    if (_format == TextureFormat::RGB24) color.a = 255;
    _pixels[Index(x, y)] = color;
    ++_revision;
    ScreenVersion::Bump();
}

void Texture2D::SetReadSource(ReadSource source) {
    Reader() = ReadState{std::move(source), false};
}

namespace {

Texture2D::Uploader& InstalledUploader() {
    static Texture2D::Uploader uploader;
    return uploader;
}

}  // namespace

void Texture2D::UploadAhead(const std::shared_ptr<Texture2D>& texture) {
    // Does nothing when no uploader is installed or the texture is null.
    if (auto& uploader = InstalledUploader(); uploader && texture) uploader(texture);
}

void Texture2D::SetUploader(Uploader uploader) {
    InstalledUploader() = std::move(uploader);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    // Fractions are cut off toward zero, so a width of 0.9 reads nothing.
    const int x = static_cast<int>(source.x);
    const int y = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width);
    const int h = static_cast<int>(source.height);
    if (w <= 0 || h <= 0) return;
    std::vector<Color32> read;
    auto& reader = Reader();
    // A source that fails or returns the wrong number of pixels is treated like a missing one: the
    // block becomes opaque black, and the warning is logged once.
    if (!reader.source || !reader.source(x, y, w, h, read) ||
        read.size() != static_cast<std::size_t>(w) * h) {
        if (!reader.warned) {
            reader.warned = true;
            Debug::LogWarning("ReadPixels: nothing has been drawn (no renderer); the texture reads black");
        }
        read.assign(static_cast<std::size_t>(w) * h, Color32{0, 0, 0, 255});
    }
    for (int row = 0; row < h; ++row) {
        const int ty = destY + row;
        // Parts outside the texture are clipped: with destX = -2, the first two columns of the
        // block are skipped and the third lands in column 0.
        if (ty < 0 || ty >= _height) continue;
        for (int col = 0; col < w; ++col) {
            const int tx = destX + col;
            if (tx < 0 || tx >= _width) continue;
            Color32 c = read[static_cast<std::size_t>(row) * w + col];
            if (_format == TextureFormat::RGB24) c.a = 255;
            _pixels[static_cast<std::size_t>(ty) * _width + tx] = c;
        }
    }
    ++_revision;
    ScreenVersion::Bump();
}

// Chooses the decoder by signature and touches no texture state, so a failure has nothing to undo.
std::optional<Texture2D::Picture> Texture2D::Decode(const std::vector<std::uint8_t>& bytes) {
    Picture picture;
    if (IsJpeg(bytes)) {
        if (!DecodeJpeg(bytes, picture.width, picture.height, picture.pixels)) return std::nullopt;
        return picture;
    }
    if (!IsPng(bytes)) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIZE || image.height > MAX_SIZE) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Four bytes per pixel in red, green, blue, alpha order, so libpng can write straight into the
    // Color32 array.
    image.format = PNG_FORMAT_RGBA;
    picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // A negative stride stores the rows bottom-up, the texture's own order.
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return picture;
}

void Texture2D::Adopt(Picture picture) {
    _width = picture.width;
    _height = picture.height;
    _pixels = std::move(picture.pixels);
    ++_revision;
    ScreenVersion::Bump();
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    auto picture = Decode(bytes);
    // On failure the old picture, size and revision stay as they were.
    if (!picture) return false;
    Adopt(std::move(*picture));
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (_width == 0 || _height == 0) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    // The negative stride starts from the last stored row, turning bottom-up storage into the
    // top-down order of a PNG.
    auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // One pass into a buffer of the largest size the image can take, rather than compressing once
    // to learn the size and again to write.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    // On entry size is the buffer's capacity; on success libpng sets it to the bytes written, and
    // the buffer is trimmed to that.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), stride, nullptr))
        return {};
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

// Leaves a 0 by 0 texture, for which pixel reads return a default colour and EncodeToPNG an empty
// buffer.
void Texture2D::ReleaseData() {
    _width = 0;
    _height = 0;
    std::vector<Color32>().swap(_pixels);
    ++_revision;
    ScreenVersion::Bump();
}

}  // namespace Engine
