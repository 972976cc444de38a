/*
 * Turns strings into textures with SDL_ttf and keeps them for reuse. Create finds a font, loads
 * its bytes and proves that it opens; after that FontAt opens one face per pixel size from those
 * bytes. Get and Advance share the faces, setting a style for one call and then resetting it. Runs
 * are stamped with a frame counter that NextFrame moves on, and that stamp decides when a texture
 * is destroyed.
 */
#include "Render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace Engine {
namespace {

enum class TextError { NoFont = 1, FontUnreadable = 2 };

// Tried from top to bottom; the first regular file wins.
constexpr const char* KNOWN_FONTS[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
};

// Faces are opened at whole pixel sizes; beyond this a label is a picture, not text.
constexpr int MAX_PIXEL_SIZE = 512;

}  // namespace

std::string TextRenderer::FindFontFile() {
    // The variable's path is returned unchecked, so a bad one shows up as a read error in Create,
    // not as a fall back to the list.
    if (const char* env = std::getenv("CLIENT_FONT"); env && *env) return env;
    std::error_code ec;
    for (const char* path : KNOWN_FONTS)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

namespace {

// A font file's bytes, read once a process while the file stays as it was: a CJK font is tens of
// megabytes, and the content build makes a renderer for every picture it draws.
std::shared_ptr<const std::vector<char>> FontBytes(const std::string& file) {
    struct Read {
        std::filesystem::file_time_type written;
        std::shared_ptr<const std::vector<char>> bytes;
    };
    static std::mutex guard;
    static std::map<std::string, Read> read;
    std::error_code error;
    // Taken before the bytes are read: a write during the read leaves an older time stored, so the
    // next call reads the file again.
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return nullptr;
    // Held through the read as well, so two threads asking for one file don't both load it.
    std::lock_guard lock(guard);
    if (auto found = read.find(file); found != read.end() && found->second.written == written)
        return found->second.bytes;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const auto size = static_cast<std::streamsize>(in.tellg());
    if (size <= 0) return nullptr;
    auto bytes = std::make_shared<std::vector<char>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(bytes->data(), size)) return nullptr;
    // Replacing an outdated entry leaves renderers that hold the former bytes unaffected, as they
    // share ownership.
    read[file] = {written, bytes};
    return bytes;
}

}  // namespace

Result<std::unique_ptr<TextRenderer>> TextRenderer::Create(SDL_Renderer* renderer, std::string fontFile) {
    if (fontFile.empty()) fontFile = FindFontFile();
    if (fontFile.empty())
        return Error::From(TextError::NoFont,
                           "no font with Japanese glyphs is installed (install fonts-ipafont-gothic or "
                           "fonts-noto-cjk, or set CLIENT_FONT to a .ttf/.otf/.ttc file)");
    if (!TTF_WasInit() && TTF_Init() != 0)
        return Error::From(TextError::FontUnreadable, std::string("starting SDL_ttf: ") + TTF_GetError());
    std::unique_ptr<TextRenderer> text(new TextRenderer());
    text->_renderer = renderer;
    text->_fontFile = std::move(fontFile);
    // Read once: every size opens from memory, and glyphs are loaded without touching the file
    // (a face read from its file seeks and reads for each new glyph, in the frame drawing it).
    text->_fontData = FontBytes(text->_fontFile);
    if (!text->_fontData)
        return Error::From(TextError::FontUnreadable, "cannot read the font " + text->_fontFile);
    // A trial open, so an unusable font fails here and not while drawing. The face stays cached
    // for size 16.
    if (!text->FontAt(16))
        return Error::From(TextError::FontUnreadable,
                           "cannot open the font " + text->_fontFile + ": " + TTF_GetError());
    return text;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : _runs)
        if (entry.run.texture) SDL_DestroyTexture(entry.run.texture);
    // The faces read from _fontData, which is released only after this body has run.
    for (auto& [size, font] : _fonts)
        TTF_CloseFont(font);
}

// Sizes are clamped first, so 600 and 700 both share the face for 512. A failed open is not cached
// and is tried again on the next call.
TTF_Font* TextRenderer::FontAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MAX_PIXEL_SIZE);
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second;
    // SDL does not copy this memory, so the bytes must outlive the face. The 1 below hands the
    // stream to SDL_ttf to close.
    SDL_RWops* data = SDL_RWFromConstMem(_fontData->data(), static_cast<int>(_fontData->size()));
    TTF_Font* font = data ? TTF_OpenFontRW(data, 1, pixelSize) : nullptr;
    if (!font) return nullptr;
    return _fonts[pixelSize] = font;
}

// The reference must not be kept across NextFrame, which may erase its entry.
const TextRenderer::Run& TextRenderer::Get(std::string_view text, int pixelSize, bool bold, bool italic) {
    if (text.empty() || pixelSize <= 0) return _empty;
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // Looked up by view, so a hit builds no string.
    auto it = _runs.find(std::tuple<std::string_view, int, int>{text, pixelSize, style});
    if (it != _runs.end()) {
        it->second.lastUsed = _frame;
        return it->second.run;
    }
    Key key{std::string(text), pixelSize, style};
    Entry entry;
    entry.lastUsed = _frame;
    if (TTF_Font* font = FontAt(pixelSize)) {
        TTF_SetFontStyle(font, style);
        // Drawn in white so that a colour multiplied in later can tint it.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
        ++_rasterisations;
        if (surface) {
            entry.run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.run.width = surface->w;
            entry.run.height = surface->h;
            entry.run.ascent = TTF_FontAscent(font);
            SDL_FreeSurface(surface);
        }
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    // Stored even when rasterising failed, with a null texture, so a bad string isn't tried again
    // on each draw.
    return _runs.emplace(std::move(key), entry).first->second.run;
}

float TextRenderer::Advance(char32_t codePoint, int pixelSize, bool bold) {
    auto key = std::make_tuple(codePoint, pixelSize, bold);
    if (auto it = _advances.find(key); it != _advances.end()) return it->second;
    float advance = 0.0f;
    if (TTF_Font* font = FontAt(pixelSize)) {
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minx, &maxx, &miny, &maxy, &adv) == 0)
            advance = static_cast<float>(adv);
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    // A failure is cached as 0 and takes no room in a line.
    return _advances[key] = advance;
}

void TextRenderer::NextFrame(int keepFrames) {
    ++_frame;
    // Sweeps on every 60th frame only, so a run can outlive keepFrames. With keepFrames 100, a run
    // last used in frame 10 survives frame 60 (age 50) and goes at frame 120 (age 110).
    if (_frame % 60 != 0) return;
    for (auto it = _runs.begin(); it != _runs.end();) {
        if (_frame - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            if (it->second.run.texture) {
                SDL_DestroyTexture(it->second.run.texture);
                // The texture is already destroyed: this pointer serves only to identify it and
                // must not be drawn with.
                _freed.push_back(it->second.run.texture);
            }
            it = _runs.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
