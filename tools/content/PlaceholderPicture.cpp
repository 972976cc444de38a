/*
 * Draws a flat, labelled picture for an asset name and returns it as PNG bytes. The name is hashed
 * into a fill colour, and a headless render device is cleared with that colour and a darker frame.
 * The name is then broken into lines, shrunk until it fits and drawn as textured quads. The pixels
 * are read back and encoded only after all drawing is done. Sizes are whole pixels, and the
 * drawing code counts y upwards from the bottom edge.
 */
#include "content/PlaceholderPicture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Assets/Texture2D.h"
#include "Render/RenderDevice.h"
#include "Render/TextRenderer.h"
#include "Text/Utf8.h"

namespace Tools {
namespace {

enum class PlaceholderError { BadSize = 1, NoRenderer = 2 };

// The limit is also written out in the BadSize message, so change both together.
constexpr int MAX_SIDE = 4096;

// Takes 0xRRGGBB and returns opaque channels from 0 to 1: 0x336699 becomes 0.2, 0.4, 0.6.
Engine::Color Unpack(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// Text on it: dark on light colours, light on dark ones.
Engine::Color TextColorOn(Engine::Color fill) {
    // Weighted brightness, with green counting most. Pure yellow gives 0.886 and gets dark text,
    // pure blue gives 0.114 and gets white.
    const float luma = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luma > 0.55f ? Engine::Color{0.1f, 0.1f, 0.1f, 1} : Engine::Color{1, 1, 1, 1};
}

// Splits into whole UTF-8 characters so that a line break cannot fall inside a multi-byte one. The
// loop relies on NextCodePoint moving i forward.
std::vector<std::string> CodePoints(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        (void)Engine::Utf8::NextCodePoint(text, i);
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

// Sums the advances one by one, without drawing. The pixel size must be the one later passed to
// Get, or the lines are broken for another width.
float Width(Engine::TextRenderer& text, std::string_view s, int pixelSize) {
    float w = 0.0f;
    for (std::size_t i = 0; i < s.size();)
        w += text.Advance(Engine::Utf8::NextCodePoint(s, i), pixelSize, false);
    return w;
}

// The name in lines that fit `width`: broken after '/', '_' and '-' where it can be, inside a
// part only when that part alone is too wide. `split` tells whether a part had to be cut.
std::vector<std::string> Lines(Engine::TextRenderer& text, std::string_view name, int pixelSize, int width,
                               bool& split) {
    // A separator stays at the end of its part: "card_thumb" gives "card_" and "thumb". A name
    // that ends in a separator, or is empty, leaves an empty last part, which is dropped.
    std::vector<std::string> parts(1);
    for (const auto& ch : CodePoints(name)) {
        parts.back() += ch;
        if (ch == "/" || ch == "_" || ch == "-") parts.emplace_back();
    }
    if (parts.back().empty()) parts.pop_back();
    split = false;
    std::vector<std::string> lines;
    std::string line;
    const auto limit = static_cast<float>(width);
    for (const auto& part : parts) {
        if (Width(text, line + part, pixelSize) <= limit) {
            line += part;
            continue;
        }
        // The part does not fit behind the current line, so that line is closed and the part is
        // tried on a line of its own.
        if (!line.empty()) lines.push_back(std::exchange(line, {}));
        if (Width(text, part, pixelSize) <= limit) {
            line = part;
            continue;
        }
        split = true;
        for (const auto& ch : CodePoints(part)) {
            // The check for an empty line lets a single character wider than the limit still take
            // a line, so no empty lines are pushed. What is left in line after the cut can be
            // joined by the next part.
            if (!line.empty() && Width(text, line + ch, pixelSize) > limit)
                lines.push_back(std::exchange(line, {}));
            line += ch;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::optional<PictureSize> PlaceholderSize(std::string_view kind) {
    struct Known {
        std::string_view kind;
        PictureSize size;
    };
    static constexpr Known KNOWN[] = {
        {"background", {1136, 640}}, {"card", {512, 720}},   {"card_thumb", {128, 180}},
        {"icon", {128, 128}},        {"banner", {600, 200}}, {"character", {512, 768}},
        {"figure", {256, 256}},
    };
    // The match is exact, including case, so "Card" has no size.
    for (const auto& k : KNOWN)
        if (k.kind == kind) return k.size;
    return std::nullopt;
}

std::uint32_t PlaceholderColor(std::string_view name) {
    // FNV-1a, then a hue from the hash at a fixed, readable saturation and value.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    const float hue = static_cast<float>(hash % 360);
    // The saturation runs from 0.45 to 0.64 and the value from 0.55 to 0.89. Both use higher bits
    // of the hash than its lowest ones.
    const float s = 0.45f + static_cast<float>((hash >> 9) % 20) / 100.0f;
    const float v = 0.55f + static_cast<float>((hash >> 17) % 35) / 100.0f;
    const float c = v * s;
    // HSV to RGB: c is the strongest channel, x the middle one, and m is added to all three. Hue
    // 90 with s 0.5 and v 0.6 gives c 0.3, x 0.15 and m 0.3, so case 1 yields 0.45, 0.6, 0.3.
    const float x = c * (1.0f - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    auto byte = [m](float f) { return static_cast<std::uint32_t>(std::lround((f + m) * 255.0f)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

Engine::Result<std::vector<std::uint8_t>> PlaceholderPicture(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        return Engine::Error::From(PlaceholderError::BadSize,
                                   "a placeholder picture needs a size from 1 to 4096");
    auto device = Engine::RenderDevice::CreateHeadless(width, height);
    if (!device) return device.GetError();
    // The text renderer is created from this device's SDL renderer, so the device has to come
    // first.
    auto text = Engine::TextRenderer::Create(device.Value()->Sdl());
    if (!text) return text.GetError();
    Engine::RenderDevice& d = *device.Value();
    const Engine::Color fill = Unpack(PlaceholderColor(name));
    d.Clear(fill, {0, 0, width, height});
    // A frame one twentieth of the short side, darker, so neighbouring pictures stay apart.
    const int frame = std::max(1, std::min(width, height) / 40);
    const Engine::Color edge{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1};
    d.Clear(edge, {0, 0, width, frame});
    d.Clear(edge, {0, height - frame, width, frame});
    d.Clear(edge, {0, 0, frame, height});
    d.Clear(edge, {width - frame, 0, frame, height});

    const int margin = frame * 2;
    // Starts at an eighth of the short side: a 600x200 banner starts at 25, a 1136x640 background
    // is held at 64.
    int pixelSize = std::clamp(std::min(width, height) / 8, 8, 64);
    bool split = false;
    auto lines = Lines(*text.Value(), name, pixelSize, width - 2 * margin, split);
    // Shrinks while a part is cut or the lines are too tall; 6 / 5 is the 1.2 line height used
    // below, in whole numbers. The loop ends at 8, or at 7 from an odd start, even if the name
    // still does not fit.
    while (pixelSize > 8 &&
           (split || static_cast<int>(lines.size()) * pixelSize * 6 / 5 > height - 2 * margin)) {
        pixelSize -= 2;
        lines = Lines(*text.Value(), name, pixelSize, width - 2 * margin, split);
    }
    const Engine::Color ink = TextColorOn(fill);
    const float lineHeight = static_cast<float>(pixelSize) * 1.2f;
    // The top edge of the text block, centred on the picture. Two lines of size 20 in a height of
    // 200 start at 124 and step down to 100 and 76.
    float y = static_cast<float>(height) * 0.5f + lineHeight * static_cast<float>(lines.size()) * 0.5f;
    for (const auto& line : lines) {
        const auto& run = text.Value()->Get(line, pixelSize, false, false);
        y -= lineHeight;
        // The step down has already been made, so a line without a texture keeps its place as a
        // gap.
        if (!run.texture) continue;
        const float x = std::round((static_cast<float>(width) - static_cast<float>(run.width)) * 0.5f);
        const float top = std::round(y + (lineHeight + static_cast<float>(run.height)) * 0.5f);
        const float bottom = top - static_cast<float>(run.height);
        const float right = x + static_cast<float>(run.width);
        std::vector<Engine::RenderDevice::Vertex> quad = {{{x, bottom}, {0, 0}, ink},
                                                          {{x, top}, {0, 1}, ink},
                                                          {{right, top}, {1, 1}, ink},
                                                          {{right, bottom}, {1, 0}, ink}};
        d.DrawTriangles(run.texture, quad, {0, 1, 2, 0, 2, 3}, Engine::BlendMode::Alpha);
    }
    Engine::Texture2D picture(width, height);
    std::vector<Engine::Color32> pixels;
    if (!d.ReadPixels(0, 0, width, height, pixels))
        return Engine::Error::From(PlaceholderError::NoRenderer, "reading the placeholder picture failed");
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            auto p = pixels[static_cast<std::size_t>(row) * width + col];
            // Forces every pixel opaque, whatever alpha the blended text left behind.
            p.a = 255;
            picture.SetPixel32(col, row, p);
        }
    return picture.EncodeToPNG();
}

}  // namespace Tools
