/*
 * Draws coloured and textured triangles through SDL and repaints just the parts of the frame that
 * differ from the one before. Between BeginFrame and EndFrame, Clear and DrawTriangles append
 * commands to _next; EndFrame compares them with _previous, reduces the differences to a few
 * rectangles and replays the commands that touch each. Outside a recording the same calls draw at
 * once. Callers count y up from the bottom; it is turned into SDL's y down with _targetHeight,
 * which follows the current render target. Present then shows the result, and NextFrame drives the
 * ageing of the cached textures.
 */
#include "Render/RenderDevice.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "Assets/Texture2D.h"

namespace Engine {
namespace {

enum class DeviceError { SdlFailed = 1 };

// SDL's blitters have their fast paths for this layout; pictures are converted once on upload.
constexpr Uint32 FRAME_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// SDL_GetError holds the message of the latest failure, so this has to be called before another
// SDL call can replace it.
Error SdlError(const std::string& what) {
    return Error::From(DeviceError::SdlFailed, what + ": " + SDL_GetError());
}

// Out of range values are clamped before scaling, and halves round up: 0.5 gives 127.5 and so 128,
// while 1.7 gives 255.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Additive adds the source, weighted by its alpha, to what is below; every other value falls back
// to normal alpha blending.
SDL_BlendMode SdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL counts the starts of a subsystem, so a video system that already runs is left as it is
// instead of being started once more for each window.
void InitVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
}

// A GL that rasterises on the CPU (Mesa's llvmpipe or softpipe, as under Xvfb) costs more than
// our own software frame, and must be given the whole window at every present.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The prefix of six characters takes in SDL's OpenGL ES drivers as well. Renderers of any
    // other kind count as hardware and are kept by CreateForWindow.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    // glGetString answers for the current GL context, so this belongs right after the renderer was
    // created, before another context can become current.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    // Without a name there is no proof of CPU drawing, so the accelerated renderer stays in use.
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(cpu) != std::string_view::npos) return true;
    return false;
}

// Fills in what the three kinds of recorded draw have in common. The caller adds sdlBlend, which
// may differ from `blend`, and the geometry; a fill also overwrites the colour when it was mixed
// beforehand.
RenderDevice::DrawCall Recorded(RenderDevice::DrawCall::Kind kind, SDL_Texture* texture, BlendMode blend,
                                const Color& c) {
    RenderDevice::DrawCall call;
    call.kind = kind;
    call.texture = texture;
    call.blend = blend;
    call.color[0] = Byte(c.r);
    call.color[1] = Byte(c.g);
    call.color[2] = Byte(c.b);
    call.color[3] = Byte(c.a);
    return call;
}

}  // namespace

// Rectangles that do not meet give a width or height of zero, not a negative one: x 0 to 10
// against x 20 to 25 gives x0 = 20, x1 = 10 and a width of 0.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x);
    const int y0 = std::max(y, o.y);
    const int x1 = std::min(x + width, o.x + o.width);
    const int y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Builds a device that draws straight into a surface in memory. _frame stays null, which is why
// EndOffscreen can return to the surface by setting a null target. When a step fails, the
// unique_ptr frees what was already made.
Result<std::unique_ptr<RenderDevice>> RenderDevice::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0)
        return Error::From(DeviceError::SdlFailed, "the screen size must be positive");
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    // The software renderer needs no video driver.
    device->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FRAME_FORMAT);
    if (!device->_surface) return SdlError("creating the frame surface");
    device->_renderer = SDL_CreateSoftwareRenderer(device->_surface);
    if (!device->_renderer) return SdlError("creating the software renderer");
    device->_width = device->_targetWidth = width;
    device->_height = device->_targetHeight = height;
    return device;
}

// Tries three ways in turn: an accelerated renderer drawing into _frame, the device's own software
// surface copied to the window's surface, and last SDL's software renderer on the window. Just the
// second sets _surface, and the flat colour tracking, table fills and kept layer all depend on
// that. The window stays the caller's.
Result<std::unique_ptr<RenderDevice>> RenderDevice::CreateForWindow(SDL_Window* window, int width,
                                                                    int height) {
    InitVideo();
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->_window = window;
    device->_width = device->_targetWidth = width;
    device->_height = device->_targetHeight = height;
    // Render target support is asked for because the frame is drawn into a texture, not into the
    // window's back buffer.
    device->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (device->_renderer && RasterisesOnCpu(device->_renderer)) {
        // SDL does not allow a renderer and a window surface on the same window, so the rejected
        // renderer has to go before SDL_GetWindowSurface is called.
        SDL_DestroyRenderer(device->_renderer);
        device->_renderer = nullptr;
    }
    if (!device->_renderer) {
        // The window's own pixels (shared memory on X11), not a texture of yet another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(window)) {
            device->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FRAME_FORMAT);
            if (!device->_surface) return SdlError("creating the frame surface");
            SDL_SetSurfaceBlendMode(device->_surface, SDL_BLENDMODE_NONE);  // copied out as it is
            device->_renderer = SDL_CreateSoftwareRenderer(device->_surface);
            if (!device->_renderer) return SdlError("creating the software renderer");
            device->_throughSurface = true;
            return device;
        }
        // Reached when the window gives no surface. The frame then lives in a texture as with an
        // accelerated renderer, and _surface stays null.
        device->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!device->_renderer) return SdlError("creating the window's renderer");
    // EndFrame repaints only changed rectangles and relies on the rest being as it was. SDL gives
    // no such promise for a back buffer after a present, so the frame is kept in a texture of its
    // own.
    device->_frame =
        SDL_CreateTexture(device->_renderer, FRAME_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!device->_frame) return SdlError("creating the frame texture");
    SDL_SetTextureBlendMode(device->_frame, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(device->_renderer, device->_frame);
    return device;
}

// Textures go before the renderer that made them, as destroying a renderer also frees its
// textures, and each renderer goes before the surface it draws into. The window is not destroyed
// here.
RenderDevice::~RenderDevice() {
    // An entry can be without a texture: StretchedCopy notes a size when it first sees it and
    // makes the picture in a later frame at the earliest.
    for (auto& [key, entry] : _stretched)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : _textures)
        SDL_DestroyTexture(entry.texture);
    if (_offscreen) SDL_DestroyTexture(_offscreen);
    if (_kept) SDL_DestroyTexture(_kept);
    if (_white) SDL_DestroyTexture(_white);
    if (_frame) SDL_DestroyTexture(_frame);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_mixRenderer) SDL_DestroyRenderer(_mixRenderer);
    if (_mixSurface) SDL_FreeSurface(_mixSurface);
    if (_rampRenderer) SDL_DestroyRenderer(_rampRenderer);
    if (_rampSurface) SDL_FreeSurface(_rampSurface);
}

// Redirects drawing to a texture that is kept between calls and made anew when the size changes.
// Its old pixels are not cleared. The target size changes only once SDL has accepted the target,
// so after a false the y flip still fits the frame.
bool RenderDevice::BeginOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!_offscreen || _offscreenWidth != width || _offscreenHeight != height) {
        if (_offscreen) SDL_DestroyTexture(_offscreen);
        _offscreen = SDL_CreateTexture(_renderer, FRAME_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_offscreen) return false;
        _offscreenWidth = width;
        _offscreenHeight = height;
    }
    if (SDL_SetRenderTarget(_renderer, _offscreen) != 0) return false;
    _targetWidth = width;
    _targetHeight = height;
    return true;
}

// Has to follow a successful BeginOffscreen before the frame is drawn again, since bounds and y
// flips are worked out from the target size restored here.
void RenderDevice::EndOffscreen() {
    SDL_SetRenderTarget(_renderer, _frame);  // null: the surface itself
    _targetWidth = _width;
    _targetHeight = _height;
}

// While recording, the whole area is stored for comparing frames and its visible part for finding
// out which rectangles it touches. A clear that lies outside the target is not stored. The clip of
// SetClip plays no part in a recorded clear.
void RenderDevice::Clear(Color color, const PixelRect& area) {
    if (!_recording) return ClearNow(color, area);
    const PixelRect bounds = area.Intersect({0, 0, _targetWidth, _targetHeight});
    if (bounds.Empty()) return;
    Command c;
    c.kind = Command::Kind::Clear;
    c.area = area;
    c.color = color;
    c.bounds = bounds;
    _next.commands.push_back(c);
}

// Overwrites the area, alpha included, without blending and without regard to a clip. Callers that
// need a limit cut the area first, as Execute does.
void RenderDevice::ClearNow(Color color, const PixelRect& area) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    // SDL's clip and _clipNow are changed together: CopyUprightQuads takes the pixels a quad can
    // touch from _clipNow.
    _clipNow.reset();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const std::uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    SDL_SetRenderDrawColor(_renderer, rgba[0], rgba[1], rgba[2], rgba[3]);
    // Flips the area to y down: with a target 100 high, an area at y = 10 with height 20 starts at
    // row 100 - 30 = 70.
    SDL_Rect r{area.x, _targetHeight - (area.y + area.height), area.width, area.height};
    SDL_RenderFillRect(_renderer, &r);
    if (!_trackFlat) return;
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, _targetWidth), y1 = std::min(r.y + r.h, _targetHeight);
    // The old colours are forgotten before the new one is noted, so that no remembered area still
    // claims these pixels. A clear that is not fully opaque leaves them unknown.
    ForgetFlat(x0, y0, x1, y1);
    if (rgba[3] == 255) NoteFlat(x0, y0, x1, y1, rgba);
}

// Removes a rectangle (y down, x1 and y1 exclusive) from the remembered one-colour areas. Cutting
// 40,40 to 60,60 out of 0,0 to 100,100 leaves four parts: x 0 to 40 and x 60 to 100 at full
// height, y 0 to 40 and y 60 to 100 at full width.
void RenderDevice::ForgetFlat(int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    // What is left of an area around the cut, as the largest rectangles to its left, right,
    // above and below (they overlap; each is still of the one colour).
    const std::size_t count = _flat.size();
    bool cut = false;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because the push_back below may move the vector's storage.
        const FlatArea f = _flat[i];
        if (f.x1 <= x0 || x1 <= f.x0 || f.y1 <= y0 || y1 <= f.y0) continue;
        cut = true;
        // Marked by zero width instead of erased, so that the old areas keep their indices and the
        // new parts begin exactly at `count`.
        _flat[i].x1 = _flat[i].x0;  // gone; swept below
        const FlatArea parts[] = {{f.x0, f.y0, x0, f.y1, {}},
                                  {x1, f.y0, f.x1, f.y1, {}},
                                  {f.x0, f.y0, f.x1, y0, {}},
                                  {f.x0, y1, f.x1, f.y1, {}}};
        for (FlatArea part : parts) {
            if (part.x1 <= part.x0 || part.y1 <= part.y0) continue;
            std::copy(std::begin(f.rgba), std::end(f.rgba), std::begin(part.rgba));
            _flat.push_back(part);
        }
    }
    // A few large areas serve; slivers are let go.
    constexpr std::size_t MAX_AREAS = 32;
    if (!cut && _flat.size() <= MAX_AREAS) return;  // the areas are as they were
    const auto inside = [](const FlatArea& a, const FlatArea& b) {
        return b.x0 <= a.x0 && b.y0 <= a.y0 && a.x1 <= b.x1 && a.y1 <= b.y1;
    };
    // Only the new parts can lie inside another area: no area left lies inside another, and one
    // inside a new part would lie inside the area it was cut from.
    for (std::size_t i = count; i < _flat.size(); ++i) {
        bool drop = false;
        // A part inside another area is dropped. Of two equal areas the earlier one stays, which
        // the test j < i decides; without it both would go. Areas marked as gone cannot hold
        // anything.
        for (std::size_t j = 0; j < _flat.size() && !drop; ++j)
            drop = j != i && _flat[j].x1 > _flat[j].x0 && inside(_flat[i], _flat[j]) &&
                   (!inside(_flat[j], _flat[i]) || j < i);
        if (drop) _flat[i].x1 = _flat[i].x0;
    }
    std::erase_if(_flat, [](const FlatArea& a) { return a.x1 <= a.x0; });
    if (_flat.size() > MAX_AREAS) {
        // The largest areas are the likeliest to lie under a later fill. Losing a small one costs
        // a shortcut, not a correct pixel, since an unknown background is simply blended by SDL.
        std::sort(_flat.begin(), _flat.end(), [](const FlatArea& a, const FlatArea& b) {
            return static_cast<long>(a.x1 - a.x0) * (a.y1 - a.y0) >
                   static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
        });
        _flat.resize(MAX_AREAS);
    }
}

// Expects ForgetFlat to have been called for the same rectangle, as both callers do. Otherwise an
// older area could still report another colour for these pixels.
void RenderDevice::NoteFlat(int x0, int y0, int x1, int y1, const std::uint8_t rgba[4]) {
    if (x1 <= x0 || y1 <= y0) return;
    FlatArea area{x0, y0, x1, y1, {rgba[0], rgba[1], rgba[2], rgba[3]}};
    _flat.push_back(area);
}

// One area has to hold the whole rectangle; two neighbours of the same colour do not count
// together. The pointer leads into _flat and is good only until the next ForgetFlat or NoteFlat.
const RenderDevice::FlatArea* RenderDevice::FlatUnder(int x0, int y0, int x1, int y1) const {
    for (const auto& f : _flat)
        if (f.x0 <= x0 && f.y0 <= y0 && x1 <= f.x1 && y1 <= f.y1) return &f;
    return nullptr;
}

// Gives the colour that blending `over` on `under` leaves behind. SDL itself does the blend on a
// single pixel, so the rounding matches a real fill, and the answer is remembered per pair of
// colours. On false the caller has to blend as usual.
bool RenderDevice::Premixed(const std::uint8_t under[4], const std::uint8_t over[4], std::uint8_t out[4]) {
    const auto pack = [](const std::uint8_t c[4]) {
        return static_cast<std::uint32_t>(c[0]) << 24 | static_cast<std::uint32_t>(c[1]) << 16 |
               static_cast<std::uint32_t>(c[2]) << 8 | c[3];
    };
    const std::uint64_t key = static_cast<std::uint64_t>(pack(under)) << 32 | pack(over);
    auto found = _mixed.find(key);
    if (found == _mixed.end()) {
        if (!_mixRenderer) {
            _mixSurface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, FRAME_FORMAT);
            _mixRenderer = _mixSurface ? SDL_CreateSoftwareRenderer(_mixSurface) : nullptr;
            if (!_mixRenderer) return false;
        }
        // The same renderer kind blends the two colours on one pixel of the same format.
        const SDL_Rect pixel{0, 0, 1, 1};
        SDL_SetRenderDrawBlendMode(_mixRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_mixRenderer, under[0], under[1], under[2], under[3]);
        SDL_RenderFillRect(_mixRenderer, &pixel);
        SDL_SetRenderDrawBlendMode(_mixRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_mixRenderer, over[0], over[1], over[2], over[3]);
        SDL_RenderFillRect(_mixRenderer, &pixel);
        Uint32 argb = 0;
        if (SDL_RenderReadPixels(_mixRenderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return false;
        // Moves alpha from the top byte to the bottom one, the order in which the keys are packed:
        // 0xFF102030 becomes 0x102030FF.
        const std::uint32_t rgba = (argb & 0x00ffffffu) << 8 | argb >> 24;
        found = _mixed.emplace(key, rgba).first;
    }
    out[0] = static_cast<std::uint8_t>(found->second >> 24);
    out[1] = static_cast<std::uint8_t>(found->second >> 16);
    out[2] = static_cast<std::uint8_t>(found->second >> 8);
    out[3] = static_cast<std::uint8_t>(found->second);
    return true;
}

// Works out what a fill with this colour and blend mode makes of each possible channel value, by
// letting SDL fill a ramp of 256 pixels. The pointer belongs to _tables and may be lost at the
// next call, which can empty the map. Null means that the ramp could not be drawn.
const RenderDevice::BlendTable* RenderDevice::TableFor(const std::uint8_t rgba[4], int mode) {
    // The mode sits above the 32 bits of colour, so the same colour blended in another way gets a
    // table of its own. Colour 10, 20, 30, 40 in mode 1 gives 0x10A141E28.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(mode)) << 32 |
                              static_cast<std::uint32_t>(rgba[0]) << 24 |
                              static_cast<std::uint32_t>(rgba[1]) << 16 |
                              static_cast<std::uint32_t>(rgba[2]) << 8 | rgba[3];
    if (auto found = _tables.find(key); found != _tables.end()) return &found->second;
    if (!_rampRenderer) {
        _rampSurface = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, FRAME_FORMAT);
        _rampRenderer = _rampSurface ? SDL_CreateSoftwareRenderer(_rampSurface) : nullptr;
        if (!_rampRenderer) return nullptr;
    }
    // Pixel i holds the value i in every channel; SDL blends each channel on its own.
    auto* ramp = static_cast<std::uint32_t*>(_rampSurface->pixels);
    // Written afresh for every table, because the previous fill has blended its colour into these
    // pixels.
    for (std::uint32_t i = 0; i < 256; ++i)
        ramp[i] = i << 24 | i << 16 | i << 8 | i;
    SDL_SetRenderDrawBlendMode(_rampRenderer, static_cast<SDL_BlendMode>(mode));
    SDL_SetRenderDrawColor(_rampRenderer, rgba[0], rgba[1], rgba[2], rgba[3]);
    const SDL_Rect all{0, 0, 256, 1};
    // SDL may queue the fill; the flush makes sure that the surface holds the result before it is
    // read below.
    if (SDL_RenderFillRect(_rampRenderer, &all) != 0 || SDL_RenderFlush(_rampRenderer) != 0) return nullptr;
    // A fade makes a new colour every frame: a few hundred tables are plenty.
    constexpr std::size_t MAX_TABLES = 256;
    // Emptied before the new table is put in, so the reference taken next stays valid.
    if (_tables.size() >= MAX_TABLES) _tables.clear();
    BlendTable& table = _tables[key];
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint32_t p = ramp[i];
        table[0][i] = static_cast<std::uint8_t>(p >> 24);
        table[1][i] = static_cast<std::uint8_t>(p >> 16);
        table[2][i] = static_cast<std::uint8_t>(p >> 8);
        table[3][i] = static_cast<std::uint8_t>(p);
    }
    return &table;
}

// Blends a rectangle by writing the frame surface directly. True means that nothing is left to do,
// false that the caller has to let SDL fill it. SDL's clip has no effect on these writes, so the
// rectangle (y down) must already be cut to the clip.
bool RenderDevice::FillByTable(const std::uint8_t rgba[4], int mode, int x0, int y0, int x1, int y1) {
    if (!_tableFills || !_trackFlat || !_surface || _targetWidth != _width || _targetHeight != _height)
        return false;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, _surface->w), y1 = std::min(y1, _surface->h);
    // Nothing visible counts as done, which also saves the caller an SDL fill.
    if (x1 <= x0 || y1 <= y0) return true;
    // A small fill costs SDL less than a table.
    constexpr long MIN_TABLE_PIXELS = 64L * 64L;
    // The limit is 4096 pixels: 100 by 40 is left to SDL, 100 by 50 goes by the table.
    if (static_cast<long>(x1 - x0) * (y1 - y0) < MIN_TABLE_PIXELS) return false;
    const BlendTable* table = TableFor(rgba, mode);
    if (!table) return false;
    // What SDL has queued lands first.
    if (SDL_RenderFlush(_renderer) != 0) return false;
    // The order follows the ARGB layout of the frame, alpha in the top byte, which is also the
    // order in which TableFor fills the four channels.
    const auto& [a, r, g, b] = *table;
    auto* base = static_cast<std::uint8_t*>(_surface->pixels);
    // Where every channel of the table is a scaling of the value by the colour's remainder plus
    // an offset (SDL's blend), four pixels are worked out at once.
    const std::uint32_t keep = 255u - rgba[3];
    bool scaled = true;
    // All 256 entries of the four channels have to fit the formula. If one does not, as when an
    // additive fill saturates, every pixel goes through the table, so both ways give the same
    // bytes.
    for (const auto& channel : *table)
        for (std::uint32_t i = 0; i < 256 && scaled; ++i)
            scaled = channel[i] == keep * i / 255 + channel[0];
    // Works for any blend. It also finishes the up to three pixels that remain after the groups of
    // four, or does the whole row when the fast way does not apply.
    const auto byTable = [&](std::uint32_t* row, int from, int to) {
        for (int x = from; x < to; ++x) {
            const std::uint32_t p = row[x];
            row[x] = std::uint32_t{a[p >> 24]} << 24 | std::uint32_t{r[(p >> 16) & 0xff]} << 16 |
                     std::uint32_t{g[(p >> 8) & 0xff]} << 8 | b[p & 0xff];
        }
    };
    for (int y = y0; y < y1; ++y) {
        // The pitch is in bytes and can be larger than four times the width, so the row is found
        // on the byte pointer before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        int x = x0;
#if defined(__SSE2__)
        if (scaled) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i factor = _mm_set1_epi16(static_cast<short>(keep));
            const __m128i one = _mm_set1_epi16(1);
            const __m128i offset = _mm_set1_epi32(static_cast<int>(
                std::uint32_t{a[0]} << 24 | std::uint32_t{r[0]} << 16 | std::uint32_t{g[0]} << 8 | b[0]));
            // v * keep / 255 for v * keep up to 255 * 255, exactly: (t + 1 + t / 256) / 256.
            const auto scale = [&](__m128i t) {
                // The product is at most 255 * 255 = 65025 and fits an unsigned 16-bit lane. The
                // sum below then reaches 65025 + 1 + 254 = 65280, which still fits and gives 255
                // after the shift; that shift must be the logical one, since the lane is unsigned.
                t = _mm_mullo_epi16(t, factor);
                return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
            };
            for (; x + 4 <= x1; x += 4) {
                auto* at = reinterpret_cast<__m128i*>(row + x);
                const __m128i p = _mm_loadu_si128(at);
                const __m128i low = scale(_mm_unpacklo_epi8(p, zero));
                const __m128i high = scale(_mm_unpackhi_epi8(p, zero));
                // The bytewise addition cannot wrap: the check above proved that keep + channel[0]
                // equals a table entry, and that is at most 255.
                _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(low, high), offset));
            }
        }
#endif
        byTable(row, x, x1);
    }
    ++_tableFilled;
    return true;
}

// While recording, the clip is just remembered and stored with each draw that follows, still with
// y up. _clipNow is a different thing: the clip SDL has at the moment, with y down.
void RenderDevice::SetClip(const std::optional<PixelRect>& clip) {
    if (_recording) {
        _clip = clip;
        return;
    }
    SetClipNow(clip);
}

void RenderDevice::SetClipNow(const std::optional<PixelRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipNow.reset();
        return;
    }
    // SDL treats an empty clip rect as "no clip": keep one pixel outside the target instead.
    SDL_Rect r = clip->Empty()
                     ? SDL_Rect{-2, -2, 1, 1}
                     : SDL_Rect{clip->x, _targetHeight - (clip->y + clip->height), clip->width, clip->height};
    SDL_RenderSetClipRect(_renderer, &r);
    // For an empty clip this holds the one pixel outside the target, so the touched area of a quad
    // on the target comes out empty as well.
    _clipNow = PixelRect{r.x, r.y, r.w, r.h};
}

// Draws a mesh of axis-aligned quads as rectangle fills and copies. The first loop looks at every
// quad before the second draws anything, so false means that nothing was drawn and the caller can
// still draw the whole mesh as triangles.
bool RenderDevice::CopyUprightQuads(SDL_Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                                    const std::int32_t* indices, std::size_t indexCount, BlendMode blend) {
    constexpr float EPS = 1e-3f;
    auto same = [](float a, float b) { return std::abs(a - b) < EPS; };
    auto sameColor = [](const Color& a, const Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (indexCount % 6 != 0) return false;
    // Only meshes made of upright quads in AddQuad's order (bottom-left, top-left, top-right,
    // bottom-right), one colour per quad, with upright texture coordinates.
    for (std::size_t q = 0; q < indexCount; q += 6) {
        const std::int32_t a = indices[q];
        // The six indices of a quad must be a, a+1, a+2, a, a+2, a+3, and its last vertex a+3 has
        // to exist, which makes reading v[0] to v[3] valid in both loops.
        if (a < 0 || static_cast<std::size_t>(a) + 3 >= vertexCount || indices[q + 1] != a + 1 ||
            indices[q + 2] != a + 2 || indices[q + 3] != a || indices[q + 4] != a + 2 ||
            indices[q + 5] != a + 3)
            return false;
        const Vertex* v = &vertices[static_cast<std::size_t>(a)];
        if (!same(v[0].position.x, v[1].position.x) || !same(v[1].position.y, v[2].position.y) ||
            !same(v[2].position.x, v[3].position.x) || !same(v[3].position.y, v[0].position.y))
            return false;
        // Quads without size or with swapped corners are left to the triangles. Mirrored texture
        // coordinates are accepted, since a copy can be flipped.
        if (v[2].position.x <= v[0].position.x || v[1].position.y <= v[0].position.y) return false;
        if (!same(v[0].uv.x, v[1].uv.x) || !same(v[1].uv.y, v[2].uv.y) || !same(v[2].uv.x, v[3].uv.x) ||
            !same(v[3].uv.y, v[0].uv.y))
            return false;
        if (!sameColor(v[0].color, v[1].color) || !sameColor(v[0].color, v[2].color) ||
            !sameColor(v[0].color, v[3].color))
            return false;
    }
    int tw = 1, th = 1;
    // The white texture stands for no picture at all: such quads become plain fills and need
    // neither a source rectangle nor the texture's size.
    const bool flat = texture == _white;
    if (!flat && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    const auto h = static_cast<float>(_targetHeight);
    const bool opaqueTexture = blend == BlendMode::Alpha && IsOpaque(texture);
    for (std::size_t q = 0; q < indexCount; q += 6) {
        const Vertex* v = &vertices[static_cast<std::size_t>(indices[q])];
        const Color& c = v[0].color;
        // Opaque pixels at full alpha replace what is below: no blending needed, same result.
        const SDL_BlendMode mode = opaqueTexture && Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SdlBlend(blend);
        if (flat)
            SDL_SetRenderDrawBlendMode(_renderer, mode);
        else
            SDL_SetTextureBlendMode(texture, mode);
        // The top edge in SDL's direction comes from the upper vertices: with a target 100 high, a
        // quad from y = 10 to y = 30 gets dst.y = 70 and a height of 20.
        const SDL_FRect dst{v[0].position.x, h - v[1].position.y, v[2].position.x - v[0].position.x,
                            v[1].position.y - v[0].position.y};
        // Every pixel the quad may touch (y down), within the clip.
        int x0 = static_cast<int>(std::floor(dst.x)), y0 = static_cast<int>(std::floor(dst.y));
        int x1 = static_cast<int>(std::ceil(dst.x + dst.w)), y1 = static_cast<int>(std::ceil(dst.y + dst.h));
        // The bounds matter only while flat colours are tracked. They are cut to the clip because
        // pixels outside it keep their old colour.
        if (_trackFlat) {
            const PixelRect clip = _clipNow.value_or(PixelRect{0, 0, _targetWidth, _targetHeight});
            x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
            x1 = std::min(x1, clip.x + clip.width), y1 = std::min(y1, clip.y + clip.height);
        }
        if (flat) {
            std::uint8_t rgba[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
            SDL_BlendMode drawn = mode;
            // A see-through fill over one known colour gives one known colour, so the mixed colour
            // is drawn without blending: white at alpha 128 over opaque black becomes an opaque
            // grey of 128. The result can then be noted as flat, and the next fill on top can use
            // the same shortcut.
            if (_trackFlat && _premix && drawn == SDL_BLENDMODE_BLEND && x1 > x0 && y1 > y0)
                if (const FlatArea* under = FlatUnder(x0, y0, x1, y1)) {
                    std::uint8_t mixed[4];
                    if (Premixed(under->rgba, rgba, mixed)) {
                        std::copy(std::begin(mixed), std::end(mixed), std::begin(rgba));
                        drawn = SDL_BLENDMODE_NONE;
                        SDL_SetRenderDrawBlendMode(_renderer, drawn);
                        ++_premixedFills;
                    }
                }
            if (_recorder) {
                // The record tells what is really drawn: the mixed colour and the mode that goes
                // with it when the shortcut above was taken, while `blend` keeps what was asked
                // for.
                DrawCall call = Recorded(DrawCall::Kind::Fill, nullptr, blend, c);
                call.sdlBlend = drawn;
                std::copy(std::begin(rgba), std::end(rgba), std::begin(call.color));
                call.dst[0] = dst.x, call.dst[1] = dst.y, call.dst[2] = dst.w, call.dst[3] = dst.h;
                _recorder->push_back(std::move(call));
            }
            SDL_SetRenderDrawColor(_renderer, rgba[0], rgba[1], rgba[2], rgba[3]);
            // Whole pixels only: then every pixel of the rectangle holds the colour.
            const bool whole = same(dst.x, std::round(dst.x)) && same(dst.y, std::round(dst.y)) &&
                               same(dst.w, std::round(dst.w)) && same(dst.h, std::round(dst.h));
            // FillByTable writes exactly the pixels from x0, y0 to x1, y1, so it serves only when
            // the quad lies on whole pixels; SDL may round a fractional one differently. An
            // unblended fill gains nothing from a table.
            if (!whole || drawn == SDL_BLENDMODE_NONE || !FillByTable(rgba, drawn, x0, y0, x1, y1))
                SDL_RenderFillRectF(_renderer, &dst);
            if (_trackFlat) {
                // Must come after the last use of `under`, which points into the list changed
                // here. Only an unblended, opaque fill on whole pixels leaves a colour that can be
                // relied on.
                ForgetFlat(x0, y0, x1, y1);
                if (whole && drawn == SDL_BLENDMODE_NONE && rgba[3] == 255) NoteFlat(x0, y0, x1, y1, rgba);
            }
            continue;
        }
        // Copies round their edges: a pixel of margin.
        if (_trackFlat) ForgetFlat(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
        // Rows are stored top first, v counts up from the bottom. Flipped copies cost the software
        // renderer an extra surface, but only mirrored sprites need them.
        const float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
        const float w0 = std::min(v[0].uv.y, v[1].uv.y), w1 = std::max(v[0].uv.y, v[1].uv.y);
        // The edges are rounded one by one and the size is their difference, so neighbouring
        // sprites share an edge. In a picture 64 high, v from 0.75 to 1 gives rows 0 to 16, the
        // top of the picture.
        SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                     static_cast<int>(std::lround((1.0f - w1) * static_cast<float>(th))), 0, 0};
        src.w = static_cast<int>(std::lround(u1 * static_cast<float>(tw))) - src.x;
        src.h = static_cast<int>(std::lround((1.0f - w0) * static_cast<float>(th))) - src.y;
        // A part of the picture that rounds to no texel at all draws nothing.
        if (src.w <= 0 || src.h <= 0) continue;
        int flip = SDL_FLIP_NONE;
        if (v[0].uv.x > v[2].uv.x) flip |= SDL_FLIP_HORIZONTAL;
        if (v[1].uv.y < v[0].uv.y) flip |= SDL_FLIP_VERTICAL;
        SDL_Texture* drawn = texture;
        SDL_Rect from = src;
        // The size is again the difference of rounded edges, so adjoining quads meet without a
        // gap: x = 10.4 with width 20.4 runs from 10 to 31 and is 21 wide.
        const int dw = static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x));
        const int dh = static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y));
        // Copies at their natural size need no stretching, and mirrored ones keep the source
        // rectangle because the stretched picture is made unflipped.
        if (flip == SDL_FLIP_NONE && (dw != src.w || dh != src.h) && dw > 0 && dh > 0) {
            const int key[4] = {src.x, src.y, src.w, src.h};
            if (SDL_Texture* stretched = StretchedCopy(texture, key, dw, dh)) {
                drawn = stretched;
                from = SDL_Rect{0, 0, dw, dh};
                // The mode was set on the original texture above; the stretched one is a separate
                // texture and needs it too.
                SDL_SetTextureBlendMode(drawn, mode);
            }
        }
        if (_recorder) {
            DrawCall call = Recorded(DrawCall::Kind::Copy, drawn, blend, c);
            call.sdlBlend = mode;
            call.src[0] = from.x, call.src[1] = from.y, call.src[2] = from.w, call.src[3] = from.h;
            if (drawn != texture)
                call.dst[0] = std::round(dst.x), call.dst[1] = std::round(dst.y),
                call.dst[2] = static_cast<float>(dw), call.dst[3] = static_cast<float>(dh);
            else
                call.dst[0] = dst.x, call.dst[1] = dst.y, call.dst[2] = dst.w, call.dst[3] = dst.h;
            call.flip = flip;
            _recorder->push_back(std::move(call));
        }
        // Tint and alpha stay on an SDL texture until they are changed, and many draws share one
        // texture, so they are set for each copy.
        SDL_SetTextureColorMod(drawn, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(drawn, Byte(c.a));
        if (drawn != texture) {
            // Source and destination have the same size here, so SDL copies pixel by pixel and
            // scales nothing.
            const SDL_FRect whole{std::round(dst.x), std::round(dst.y), static_cast<float>(dw),
                                  static_cast<float>(dh)};
            SDL_RenderCopyF(_renderer, drawn, &from, &whole);
            continue;
        }
        SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    // Tells Execute that the flat areas were already kept up to date quad by quad. Otherwise it
    // would forget everything within the draw's bounds, including the colours just noted.
    _flatHandled = true;
    return true;
}

// Returns a copy of part of a picture, already scaled to dw by dh, or null when the caller should
// let SDL scale. The pixels come from the Texture2D, found through _sources and _textures, so it
// must still be alive. The device owns the returned texture.
SDL_Texture* RenderDevice::StretchedCopy(SDL_Texture* texture, const int src[4], int dw, int dh) {
    // Only pictures we uploaded (not text runs), and not huge ones.
    constexpr int MAX_STRETCHED_PIXELS = 2048 * 2048;
    auto source = _sources.find(texture);
    if (source == _sources.end() || dw * dh > MAX_STRETCHED_PIXELS) return nullptr;
    auto cached = _textures.find(source->second);
    if (cached == _textures.end()) return nullptr;
    auto picture = cached->second.source.lock();
    if (!picture) return nullptr;
    // Creates the entry even if nothing is returned this time, because its lastUsed is what lets
    // the next frame see that the size has stayed the same.
    Stretched& entry = _stretched[StretchKey{texture, src[0], src[1], src[2], src[3], dw, dh}];
    if (entry.texture && entry.revision == cached->second.revision) {
        entry.lastUsed = _drawFrame;
        return entry.texture;
    }
    // Stretch only what is drawn the same way in two frames running; a size that changes every
    // frame (a scale tween) is drawn scaled.
    const bool steady = entry.lastUsed + 1 == _drawFrame || (entry.texture && entry.lastUsed == _drawFrame);
    entry.lastUsed = _drawFrame;
    if (!steady) return nullptr;
    if (!entry.texture)
        entry.texture = SDL_CreateTexture(_renderer, FRAME_FORMAT, SDL_TEXTUREACCESS_STATIC, dw, dh);
    if (!entry.texture) return nullptr;
    // Nearest texel centres; `src` is in stored rows (top first), the picture bottom first.
    const int tw = picture->Width();
    const int th = picture->Height();
    const auto& pixels = picture->GetPixels32();
    // This buffer is shared with TextureFor; its contents matter only until SDL_UpdateTexture has
    // taken them.
    _upload.resize(static_cast<std::size_t>(dw) * dh);
    for (int y = 0; y < dh; ++y) {
        // Samples at the centre of each target row: for 2 rows stretched to 4, (2y + 1) * 2 / 8
        // gives 0, 0, 1, 1. The wide type keeps the product from overflowing, and the limit keeps
        // the row inside the source rectangle.
        const int row =
            src[1] +
            std::min(src[3] - 1, static_cast<int>((static_cast<long long>(y) * 2 + 1) * src[3] / (2LL * dh)));
        // Counts the row from the other end, since the picture stores its bottom row first. The
        // clamp covers a source rectangle that reaches beyond the picture.
        const Color32* line =
            pixels.data() + static_cast<std::size_t>(th - 1 - std::clamp(row, 0, th - 1)) * tw;
        std::uint32_t* out = _upload.data() + static_cast<std::size_t>(y) * dw;
        for (int x = 0; x < dw; ++x) {
            const int col =
                src[0] + std::min(src[2] - 1, static_cast<int>((static_cast<long long>(x) * 2 + 1) * src[2] /
                                                               (2LL * dw)));
            const Color32 p = line[std::clamp(col, 0, tw - 1)];
            out[x] = (Uint32{p.a} << 24) | (Uint32{p.r} << 16) | (Uint32{p.g} << 8) | Uint32{p.b};
        }
    }
    SDL_UpdateTexture(entry.texture, nullptr, _upload.data(), dw * 4);
    entry.revision = cached->second.revision;
    return entry.texture;
}

// Draws at once or, while recording, copies the mesh into _next, so the caller's vectors may
// change right after the call. The texture is stored as a bare pointer and must stay alive until
// EndFrame has replayed the command. A null texture means plain vertex colours.
void RenderDevice::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                                 const std::vector<std::int32_t>& indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    if (!texture) {
        // A single white pixel, made on first use: multiplied with the vertex colour it leaves
        // that colour unchanged.
        if (!_white) {
            _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            const std::uint32_t white = 0xFFFFFFFFu;
            SDL_UpdateTexture(_white, nullptr, &white, 4);
        }
        texture = _white;
    }
    if (!_recording)
        return DrawTrianglesNow(texture, vertices.data(), vertices.size(), indices.data(), indices.size(),
                                blend);
    float x0 = vertices.front().position.x, x1 = x0, y0 = vertices.front().position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // A pixel of margin: copies and triangles round their edges.
    const int bx0 = static_cast<int>(std::floor(std::max(x0, -1e6f))) - 1;
    const int by0 = static_cast<int>(std::floor(std::max(y0, -1e6f))) - 1;
    const int bx1 = static_cast<int>(std::ceil(std::min(x1, 1e6f))) + 1;
    const int by1 = static_cast<int>(std::ceil(std::min(y1, 1e6f))) + 1;
    PixelRect bounds =
        PixelRect{bx0, by0, bx1 - bx0, by1 - by0}.Intersect({0, 0, _targetWidth, _targetHeight});
    if (_clip) bounds = bounds.Intersect(*_clip);
    // A draw that cannot be seen is not stored, so changes to it cause no repaint and no
    // difference between the frames.
    if (bounds.Empty()) return;
    Command c;
    c.kind = Command::Kind::Triangles;
    c.blend = blend;
    c.clipped = _clip.has_value();
    if (_clip) c.clip = *_clip;
    c.texture = texture;
    // Ranges are stored as offsets, not pointers, because the vectors of _next may move as they
    // grow. The indices are copied unshifted and count from the command's own first vertex.
    c.firstVertex = static_cast<std::uint32_t>(_next.vertices.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(_next.indices.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    c.bounds = bounds;
    _next.vertices.insert(_next.vertices.end(), vertices.begin(), vertices.end());
    _next.indices.insert(_next.indices.end(), indices.begin(), indices.end());
    _next.commands.push_back(c);
}

// Takes the quad path when it is enabled and the mesh fits, and otherwise converts the vertices
// for SDL_RenderGeometry. Unlike the quad path, this one does not touch the flat areas; Execute
// sees to that afterwards.
void RenderDevice::DrawTrianglesNow(SDL_Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                                    const std::int32_t* indices, std::size_t indexCount, BlendMode blend) {
    // The software renderer fills triangles slowly, pixel by pixel; upright quads (nearly every
    // image and glyph run) go through its rectangle copy instead, with the same result.
    if (_fastQuads && CopyUprightQuads(texture, vertices, vertexCount, indices, indexCount, blend)) return;
    _scratch.resize(vertexCount);
    const auto h = static_cast<float>(_targetHeight);
    bool opaque = blend == BlendMode::Alpha && IsOpaque(texture);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // Both y and v are flipped: the target counts rows from the top, and the pictures are
        // uploaded with their top row first.
        _scratch[i] = SDL_Vertex{{v.position.x, h - v.position.y},
                                 {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                 {v.uv.x, 1.0f - v.uv.y}};
        // A single vertex that is not fully opaque makes the whole mesh blend, because its alpha
        // runs across the triangles it belongs to.
        opaque = opaque && _scratch[i].color.a == 255;
    }
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SdlBlend(blend);
    if (_recorder) {
        DrawCall call = Recorded(DrawCall::Kind::Triangles, texture, blend, Color::white());
        call.sdlBlend = mode;
        for (const auto& v : _scratch) {
            call.xy.insert(call.xy.end(), {v.position.x, v.position.y});
            call.rgba.insert(call.rgba.end(), {v.color.r, v.color.g, v.color.b, v.color.a});
            call.uv.insert(call.uv.end(), {v.tex_coord.x, v.tex_coord.y});
        }
        call.indices.assign(indices, indices + indexCount);
        _recorder->push_back(std::move(call));
    }
    // The copies above tint through the texture; triangles tint through their vertices.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()), indices,
                       static_cast<int>(indexCount));
}

// Textures that did not come through TextureFor are unknown here and count as not opaque. They are
// then blended, which is slower but right for every picture.
bool RenderDevice::IsOpaque(SDL_Texture* texture) const {
    if (texture == _white) return true;
    auto it = _opaque.find(texture);
    return it != _opaque.end() && it->second;
}

// Starts a recording that EndFrame must close. _previous is left alone, as EndFrame compares
// against it.
void RenderDevice::BeginFrame() {
    _next.Clear();
    _clip.reset();
    _recording = true;
}

namespace {

// The smallest rectangle holding both. An empty one is ignored, so a running union can start from
// {} without pulling in the corner at 0, 0.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each rectangle joins one it overlaps or lies near (a pixel is drawn once, and one walk over the
// draws per rectangle costs more than a small gap); past a few rectangles, the two whose union
// adds the least become one.
void AddDirty(std::vector<PixelRect>& rects, PixelRect r) {
    constexpr std::size_t MAX_RECTS = 8;
    constexpr long SLACK = 32L * 32L;
    const auto size = [](const PixelRect& p) { return static_cast<long>(p.width) * p.height; };
    if (r.Empty()) return;
    // Starts over after each merge, because the grown rectangle may now reach one that was passed
    // before. The loop ends when r overlaps none, so the rectangles in the list stay apart from
    // each other.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t k = 0; k < rects.size(); ++k) {
            const PixelRect both = Union(r, rects[k]);
            // Two 10 by 10 rectangles side by side with 20 pixels between them have a union of 40
            // by 10 = 400, below 100 + 100 + 1024, so they become one.
            if (!r.Intersect(rects[k]).Empty() || size(both) <= size(r) + size(rects[k]) + SLACK) {
                r = both;
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k));
                merged = true;
                break;
            }
        }
    }
    rects.push_back(r);
    if (rects.size() <= MAX_RECTS) return;
    std::size_t bi = 0, bj = 1;
    // Negative means that no pair has been looked at yet. It cannot be mistaken for a result: the
    // rectangles do not overlap, so their union is never smaller than the two together.
    long best = -1;
    for (std::size_t x = 0; x < rects.size(); ++x)
        for (std::size_t y = x + 1; y < rects.size(); ++y) {
            const long extra = size(Union(rects[x], rects[y])) - size(rects[x]) - size(rects[y]);
            if (best < 0 || extra < best) best = extra, bi = x, bj = y;
        }
    const PixelRect both = Union(rects[bi], rects[bj]);
    // bj is larger than bi and is erased first; the other order would shift the element bj stands
    // for.
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bi));
    // Two of nine were taken out, so at most eight remain after this and the call does not need to
    // merge by force again.
    AddDirty(rects, both);
}

}  // namespace

// Keeps the list sorted and free of duplicates, as the binary search in SameCommand requires.
// EndFrame empties it once the frames have been compared.
void RenderDevice::NoteTextureChanged(SDL_Texture* texture) {
    if (!texture) return;
    const auto at = std::lower_bound(_changedTextures.begin(), _changedTextures.end(), texture);
    if (at == _changedTextures.end() || *at != texture) _changedTextures.insert(at, texture);
}

// Decides whether two commands draw the same pixels on the same background. Offsets may differ,
// since only the vertices and indices they lead to are compared. That comparison is by bytes, so
// 0.0 and -0.0 count as different, which costs a repaint and nothing more.
bool RenderDevice::SameCommand(const Frame& a, const Command& x, const Frame& b, const Command& y) const {
    if (x.kind != y.kind || x.blend != y.blend || x.clipped != y.clipped || x.texture != y.texture ||
        x.vertexCount != y.vertexCount || x.indexCount != y.indexCount)
        return false;
    // The same pointer, other pixels (or another picture under a freed pointer).
    if (x.texture && !_changedTextures.empty() &&
        std::binary_search(_changedTextures.begin(), _changedTextures.end(), x.texture))
        return false;
    if (x.clipped && !(x.clip == y.clip)) return false;
    if (x.kind == Command::Kind::Clear) return x.area == y.area && x.color == y.color;
    return std::memcmp(a.vertices.data() + x.firstVertex, b.vertices.data() + y.firstVertex,
                       sizeof(Vertex) * x.vertexCount) == 0 &&
           std::memcmp(a.indices.data() + x.firstIndex, b.indices.data() + y.firstIndex,
                       sizeof(std::int32_t) * x.indexCount) == 0;
}

// Replays one command, limited to `area`, so pixels outside the rectangle under repair keep what
// they hold.
void RenderDevice::Execute(const Frame& frame, const Command& c, const PixelRect& area) {
    if (c.kind == Command::Kind::Clear) return ClearNow(c.color, c.area.Intersect(area));
    const PixelRect clip = c.clipped ? c.clip.Intersect(area) : area;
    SetClipNow(clip);
    _flatHandled = false;
    DrawTrianglesNow(c.texture, frame.vertices.data() + c.firstVertex, c.vertexCount,
                     frame.indices.data() + c.firstIndex, c.indexCount, c.blend);
    // The mesh was drawn as triangles, whose exact pixels are not known here, so every colour
    // noted within its visible bounds is given up.
    if (_trackFlat && !_flatHandled) {
        const PixelRect touched = c.bounds.Intersect(clip);
        ForgetFlat(touched.x, _targetHeight - (touched.y + touched.height), touched.x + touched.width,
                   _targetHeight - touched.y);
    }
}

// Fills `rects` with the areas where the two frames may differ and returns how many leading
// commands are the same in both. EndFrame uses that number to decide about the kept layer.
std::size_t RenderDevice::DirtyRects(std::vector<PixelRect>& rects) const {
    // What lies before the first and after the last difference draws the same pixels in both
    // frames. Between them, the draws are paired in order where they are the same; a pixel that
    // no unpaired or differing draw touches is drawn by the same draws in the same order in both
    // frames, so only the unpaired and differing draws are drawn again.
    const auto& prev = _previous.commands;
    const auto& next = _next.commands;
    std::size_t same = 0;
    while (same < prev.size() && same < next.size() && SameCommand(_previous, prev[same], _next, next[same]))
        ++same;
    std::size_t tail = 0;
    // The tail may not reach into the head: with frames A, A and A, the head is 1 and nothing is
    // left of the new frame, so the tail is 0 and the second A of the old frame is repainted.
    while (tail < prev.size() - same && tail < next.size() - same &&
           SameCommand(_previous, prev[prev.size() - 1 - tail], _next, next[next.size() - 1 - tail]))
        ++tail;
    rects.clear();
    const PixelRect target{0, 0, _targetWidth, _targetHeight};
    const auto add = [&](const PixelRect& r) { AddDirty(rects, r.Intersect(target)); };
    // The two middles are walked side by side; where they part, a draw added or taken away is
    // looked for a little ahead, so one new draw does not make every later one differ.
    constexpr std::size_t LOOK_AHEAD = 32;
    std::size_t i = same, j = same;
    const std::size_t prevEnd = prev.size() - tail, nextEnd = next.size() - tail;
    while (i < prevEnd && j < nextEnd) {
        if (SameCommand(_previous, prev[i], _next, next[j])) {
            ++i, ++j;
            continue;
        }
        // Searches for the nearest place where the lists meet again. With B next in the old frame
        // and X, B in the new one, k = 1 sets `added` to 1 and just the bounds of X are repainted.
        std::size_t added = 0, removed = 0;
        for (std::size_t k = 1; k <= LOOK_AHEAD && !added && !removed; ++k) {
            if (j + k < nextEnd && SameCommand(_previous, prev[i], _next, next[j + k]))
                added = k;
            else if (i + k < prevEnd && SameCommand(_previous, prev[i + k], _next, next[j]))
                removed = k;
        }
        if (added) {
            for (; added > 0; --added)
                add(next[j++].bounds);
        } else if (removed) {
            for (; removed > 0; --removed)
                add(prev[i++].bounds);
        } else {
            // Taken as a draw that changed: its old place has to be cleaned and its new place
            // painted.
            add(prev[i++].bounds);
            add(next[j++].bounds);
        }
    }
    // What remains on either side has no partner, so it was taken away or added.
    for (; i < prevEnd; ++i)
        add(prev[i].bounds);
    for (; j < nextEnd; ++j)
        add(next[j].bounds);
    return same;
}

// Finds the last command that covers the whole rectangle with pixels of its own, without blending.
// Earlier draws cannot be seen there, so the replay may begin with it. Zero means to begin at the
// start, which is why command 0 is not examined.
std::size_t RenderDevice::FirstShownIn(const Frame& frame, const PixelRect& rect) const {
    const auto covers = [&rect](const PixelRect& r) { return r.Intersect(rect) == rect; };
    const auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    for (std::size_t k = frame.commands.size(); k-- > 1;) {
        const Command& c = frame.commands[k];
        // A clear replaces the pixels whatever its alpha, so covering the rectangle is enough.
        if (c.kind == Command::Kind::Clear) {
            if (covers(c.area)) return k;
            continue;
        }
        // One flat quad of one opaque colour, drawn unblended by the rectangle fill.
        if (!_fastQuads || c.texture != _white || c.blend != BlendMode::Alpha || c.vertexCount != 4 ||
            c.indexCount != 6 || (c.clipped && !covers(c.clip)))
            continue;
        const Vertex* v = frame.vertices.data() + c.firstVertex;
        const std::int32_t* i = frame.indices.data() + c.firstIndex;
        if (i[0] != 0 || i[1] != 1 || i[2] != 2 || i[3] != 0 || i[4] != 2 || i[5] != 3) continue;
        bool opaque = true;
        // All corners need the same opaque colour and must lie on whole pixels; otherwise a border
        // pixel could let earlier draws show through.
        for (int n = 0; n < 4 && opaque; ++n)
            opaque = Byte(v[n].color.a) == 255 && v[n].color == v[0].color && whole(v[n].position.x) &&
                     whole(v[n].position.y);
        if (!opaque || v[0].position.x != v[1].position.x || v[1].position.y != v[2].position.y ||
            v[2].position.x != v[3].position.x || v[3].position.y != v[0].position.y)
            continue;
        const int x0 = static_cast<int>(std::lround(v[0].position.x));
        const int y0 = static_cast<int>(std::lround(v[0].position.y));
        const int x1 = static_cast<int>(std::lround(v[2].position.x));
        const int y1 = static_cast<int>(std::lround(v[2].position.y));
        if (covers(PixelRect{x0, y0, x1 - x0, y1 - y0})) return k;
    }
    return 0;
}

// Saves the whole frame as it stands after the first `draws` commands, so later frames that begin
// with the same commands can start from the picture. It has to be called between two commands of a
// replay that covers the whole target, or the copy would hold older pixels in places.
bool RenderDevice::KeepLayer(std::size_t draws) {
    if (!_kept) {
        // A streaming texture, because the pixels are read straight into its locked memory.
        _kept = SDL_CreateTexture(_renderer, FRAME_FORMAT, SDL_TEXTUREACCESS_STREAMING, _width, _height);
        if (!_kept) return false;
        SDL_SetTextureBlendMode(_kept, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_kept, nullptr, &pixels, &pitch) != 0) return false;
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipNow.reset();
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, FRAME_FORMAT, pixels, pitch) == 0;
    SDL_UnlockTexture(_kept);
    // After a failed read the texture holds nothing usable, and zero keeps it from being restored.
    _keptDraws = read ? draws : 0;
    return read;
}

// Source and destination are the same rectangle and _kept does not blend, so the saved pixels come
// back unchanged.
void RenderDevice::RestoreLayer(const PixelRect& rect) {
    SetClipNow(std::nullopt);
    const SDL_Rect r{rect.x, _targetHeight - (rect.y + rect.height), rect.width, rect.height};
    SDL_RenderCopy(_renderer, _kept, &r, &r);
}

// Ends the recording, repaints what changed and makes this frame the one to compare with next.
// `full`, or a missing previous frame, repaints the whole target. The result stays without an area
// when nothing had to be drawn.
RenderDevice::FrameResult RenderDevice::EndFrame(bool full) {
    _recording = false;
    _clip.reset();
    const PixelRect target{0, 0, _targetWidth, _targetHeight};
    _next.valid = true;
    std::size_t same = 0;
    if (full || !_previous.valid)
        _drawnRects.assign(1, target);
    else
        same = DirtyRects(_drawnRects);
    FrameResult result;
    PixelRect area;
    // Colours known to lie flat on the frame: only on the software renderer's own surface.
    _trackFlat = _surface != nullptr;
    // The kept pixels serve while the draws they hold come first in this frame too.
    const bool layers = _keepLayers && _trackFlat && _targetWidth == _width && _targetHeight == _height;
    // The kept picture contains its first _keptDraws commands. If fewer than that are unchanged,
    // it shows something outdated and is given up; a full repaint leaves `same` at 0 and so does
    // the same.
    if (!layers || same < _keptDraws) _keptDraws = 0;
    // Read before the replay, because KeepLayer changes _keptDraws in the middle of it.
    const std::size_t kept = _keptDraws;
    // Pixels worth keeping: the same draws under a change that covers the screen.
    constexpr std::size_t KEPT_MIN_DRAWS = 4;
    // A new picture is worth taking when it holds more draws than the present one. It also needs
    // the whole target as the single rectangle, since only then is every pixel up to date at that
    // point of the replay.
    const bool keep = layers && same >= KEPT_MIN_DRAWS && same > kept && _drawnRects.size() == 1 &&
                      _drawnRects.front() == target;
    for (const PixelRect& rect : _drawnRects) {
        if (rect.Empty()) continue;
        _flat.clear();
        std::size_t from = layers ? FirstShownIn(_next, rect) : 0;
        // With 5 draws kept and the first visible one at 2, the picture is restored and the replay
        // starts at 5. With the first visible one at 7, the picture would be covered anyway and is
        // not used.
        if (kept > from) {
            RestoreLayer(rect);
            from = kept;
        }
        _skippedDraws += from;
        for (std::size_t k = from; k < _next.commands.size(); ++k) {
            // Taken just before the first command that differs. On failure the count is reset,
            // because a creation or lock that fails leaves it untouched.
            if (keep && k == same && !KeepLayer(same)) _keptDraws = 0;
            const Command& c = _next.commands[k];
            if (!c.bounds.Intersect(rect).Empty()) Execute(_next, c, rect);
        }
        area = Union(area, rect);
    }
    _trackFlat = false;
    _flat.clear();
    if (!area.Empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        _clipNow.reset();
        result = {true, area};
        // Collects over several frames until a present shows it, so frames that were not presented
        // are not lost.
        _unpresented = Union(_unpresented, area);
    }
    // Swapping hands the finished frame over without copying it and lets _next reuse the memory of
    // the older one.
    std::swap(_previous, _next);
    _next.Clear();
    _changedTextures.clear();
    return result;
}

// Returns the uploaded picture of a texture and uploads again only when its revision has moved on.
// The device owns the result; it is replaced when the size changes and goes when the source does.
// Destroyed or empty textures, and a failed creation, give null.
SDL_Texture* RenderDevice::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->IsDestroyed() || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    auto& entry = _textures[texture.get()];
    // A freed texture's address may come back as a new one.
    if (entry.texture && entry.source.lock() != texture) {
        // Must run while the old pointer still identifies its entries in the other maps, so before
        // the texture is destroyed and the entry reset.
        ForgetUpload(entry.texture);
        SDL_DestroyTexture(entry.texture);
        entry = {};
    }
    if (entry.texture && entry.revision == texture->Revision()) return entry.texture;
    if (entry.texture) NoteTextureChanged(entry.texture);  // new pixels under a known pointer
    // An SDL texture cannot change its size, so a new one has to be made and everything derived
    // from the old one dropped.
    if (entry.texture && (entry.width != texture->Width() || entry.height != texture->Height())) {
        ForgetUpload(entry.texture);
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, FRAME_FORMAT, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                          texture->Height());
        if (!entry.texture) {
            // Entries without a texture are not left behind: the destructor and SweepTextures
            // destroy entry.texture without a check of their own.
            _textures.erase(texture.get());
            return nullptr;
        }
        entry.width = texture->Width();
        entry.height = texture->Height();
    }
    // Top row first, as SDL and text runs store pictures.
    const auto& pixels = texture->GetPixels32();
    const auto w = static_cast<std::size_t>(texture->Width());
    const auto rows = static_cast<std::size_t>(texture->Height());
    _upload.resize(pixels.size());
    bool opaque = true;
    for (std::size_t y = 0; y < rows; ++y) {
        const Color32* src = pixels.data() + (rows - 1 - y) * w;
        std::uint32_t* dst = _upload.data() + y * w;
        for (std::size_t x = 0; x < w; ++x) {
            dst[x] = (Uint32{src[x].a} << 24) | (Uint32{src[x].r} << 16) | (Uint32{src[x].g} << 8) |
                     Uint32{src[x].b};
            // One pixel below full alpha is enough to make the picture blend.
            opaque = opaque && src[x].a == 255;
        }
    }
    SDL_UpdateTexture(entry.texture, nullptr, _upload.data(), texture->Width() * 4);

    entry.source = texture;
    entry.revision = texture->Revision();
    // The way back from the SDL texture to its source, which StretchedCopy needs to get at the
    // original pixels.
    _sources[entry.texture] = texture.get();
    _opaque[entry.texture] = opaque;
    ++_uploads;
    return entry.texture;
}

// Removes everything known about an uploaded texture, stretched copies included, but neither
// destroys it nor erases its entry in _textures; callers do that afterwards. Marking it as changed
// matters because SDL may hand out the same address for another picture, which would otherwise
// compare as equal.
void RenderDevice::ForgetUpload(SDL_Texture* texture) {
    NoteTextureChanged(texture);
    _sources.erase(texture);
    _opaque.erase(texture);
    for (auto it = _stretched.begin(); it != _stretched.end();) {
        if (it->first.texture == texture) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _stretched.erase(it);
        } else {
            ++it;
        }
    }
}

// Expected once per frame: StretchedCopy recognises a steady size by comparing frame numbers.
void RenderDevice::NextFrame() {
    ++_drawFrame;
    if (_drawFrame % 60 != 0) return;
    for (auto it = _stretched.begin(); it != _stretched.end();) {
        // Checked every 60th frame, so a copy last used in frame 100 survives frame 180 (80
        // frames) and goes in frame 240 (140 frames). Entries that never got a texture are cleared
        // out the same way.
        if (_drawFrame - it->second.lastUsed > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _stretched.erase(it);
        } else {
            ++it;
        }
    }
    SweepTextures();
}

// The device holds its sources only weakly, so uploads outlive their pictures until this sweep
// notices that the source is gone or destroyed.
void RenderDevice::SweepTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        auto source = it->second.source.lock();
        if (!source || source->IsDestroyed()) {
            ForgetUpload(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills `out` with the bottom row first, in the caller's direction of y. A rectangle wholly
// outside the target still succeeds and comes back as opaque black.
bool RenderDevice::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out) {
    if (width <= 0 || height <= 0) return false;
    out.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 255});
    // Only the part inside the target is read; the rest stays black.
    const PixelRect inside = PixelRect{x, y, width, height}.Intersect({0, 0, _targetWidth, _targetHeight});
    if (inside.Empty()) return true;
    SDL_RenderSetClipRect(_renderer, nullptr);
    std::vector<Color32> rows(static_cast<std::size_t>(inside.width) * inside.height);
    SDL_Rect r{inside.x, _targetHeight - (inside.y + inside.height), inside.width, inside.height};
    if (SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, rows.data(), inside.width * 4) != 0)
        return false;
    // SDL reads top row first.
    for (int row = 0; row < inside.height; ++row) {
        const Color32* src = rows.data() + static_cast<std::size_t>(inside.height - 1 - row) * inside.width;
        // Shifts by what was cut off: with x = -2 the part inside starts at 0, so its pixels go to
        // column 2 and the first two columns stay black.
        Color32* dst = out.data() + static_cast<std::size_t>(inside.y - y + row) * width + (inside.x - x);
        std::copy(src, src + inside.width, dst);
    }
    return true;
}

// Without a window this is the size of the frame. When presenting through the surface, _renderer
// draws into memory and knows nothing of the window, so the window itself is asked.
void RenderDevice::OutputSize(int& width, int& height) const {
    width = _width;
    height = _height;
    if (!_window) return;
    if (_throughSurface)
        SDL_GetWindowSizeInPixels(_window, &width, &height);
    else
        SDL_GetRendererOutputSize(_renderer, &width, &height);
}

// Fits the frame into the output without distorting it and centres it: 800 by 600 in 1600 by 900
// gives a scale of min(2, 1.5) = 1.5, so 1200 by 900 at x = 200, y = 0.
PixelRect RenderDevice::LetterboxRect() const {
    int ww = _width;
    int wh = _height;
    OutputSize(ww, wh);
    const float scale = std::min(static_cast<float>(ww) / _width, static_cast<float>(wh) / _height);
    const int w = static_cast<int>(std::lround(_width * scale));
    const int h = static_cast<int>(std::lround(_height * scale));
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

// Does nothing without a window. On the renderer path `scope` has no effect: the back buffer may
// hold anything after a present, so bars and frame are drawn in full each time.
void RenderDevice::Present(PresentScope scope) {
    if (!_window) return;
    if (_throughSurface) return PresentSurface(scope);
    _unpresented = {};
    _presentedPixels = static_cast<std::int64_t>(_width) * _height;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const PixelRect box = LetterboxRect();
    SDL_Rect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(_renderer, _frame, nullptr, &dst);
    SDL_RenderPresent(_renderer);
    // Later draws must land in the frame texture again and not in the window.
    SDL_SetRenderTarget(_renderer, _frame);
}

// Copies the software frame to the window's surface, either the changed part or everything with
// black bars around it.
void RenderDevice::PresentSurface(PresentScope scope) {
    // Fetched at each present, since a resize makes the former surface invalid. When there is
    // none, _unpresented is left as it is and the change can be shown next time.
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (!shown) return;
    const PixelRect box = LetterboxRect();
    const bool unscaled = box.width == _width && box.height == _height;
    // A new window surface (after a resize) holds nothing of the frame yet.
    if (shown != _shownOn || !unscaled) scope = PresentScope::Whole;
    _shownOn = shown;
    const PixelRect changed = _unpresented.Intersect({0, 0, _width, _height});
    _unpresented = {};
    if (scope == PresentScope::Changed) {
        _presentedPixels = 0;
        if (changed.Empty()) return;
        SDL_Rect from{changed.x, _height - (changed.y + changed.height), changed.width, changed.height};
        // Valid because a partial copy happens only at scale 1, where the frame is merely moved by
        // the offset of the box.
        SDL_Rect to{box.x + from.x, box.y + from.y, from.w, from.h};
        // SDL writes the part really copied back into `to`, so the update below covers no more
        // than that.
        SDL_BlitSurface(_surface, &from, shown, &to);
        SDL_UpdateWindowSurfaceRects(_window, &to, 1);
        _presentedPixels = static_cast<std::int64_t>(from.w) * from.h;
        return;
    }
    // The whole surface is blackened first, as the bars beside the frame are not covered by the
    // copy that follows.
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
    SDL_Rect to{box.x, box.y, box.width, box.height};
    if (unscaled)
        SDL_BlitSurface(_surface, nullptr, shown, &to);
    else
        SDL_BlitScaled(_surface, nullptr, shown, &to);
    SDL_UpdateWindowSurface(_window);
    // Counts the whole window, bars included, because all of it was handed over.
    _presentedPixels = static_cast<std::int64_t>(shown->w) * shown->h;
}

}  // namespace Engine
