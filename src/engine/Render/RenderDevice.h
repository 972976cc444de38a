#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Shader.h"
#include "Base/Result.h"
#include "Math/Color.h"
#include "Math/Vector.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace Engine {

class Texture2D;

// Integer pixel rectangle in screen pixels, origin bottom-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// One drawing surface on SDL's 2D renderer: a frame of the design size that everything draws into
// (the software renderer's own surface headless, a target texture in the window), the textures
// uploaded from Texture2D and the drawing of triangle meshes. Positions are screen pixels with
// y up, as everywhere in the engine; the y flip to SDL happens here.
class RenderDevice {
public:
    struct Vertex {
        Vector2 position;  // screen pixels, y up
        Vector2 uv;        // texture coordinates, v up
        Color color;
    };

    // Software rendering into an RGBA surface of `width` x `height`.
    static Result<std::unique_ptr<RenderDevice>> CreateHeadless(int width, int height);
    // The window's renderer when it is accelerated: the frame is a target texture that Present()
    // scales into the window with letterboxing. Without one (no GPU, or a GL that rasterises on
    // the CPU, as under Xvfb) the frame is drawn as headless and shown through the window's
    // surface, where only the changed part of the frame is copied out.
    static Result<std::unique_ptr<RenderDevice>> CreateForWindow(SDL_Window* window, int width, int height);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    [[nodiscard]] int Width() const { return _targetWidth; }
    [[nodiscard]] int Height() const { return _targetHeight; }
    [[nodiscard]] SDL_Renderer* Sdl() const { return _renderer; }

    // Draws into an offscreen target of that size until EndOffscreen (Camera::Render).
    bool BeginOffscreen(int width, int height);
    void EndOffscreen();

    void Clear(Color color, const PixelRect& area);
    // Clipping for the draws that follow; empty optional: none.
    void SetClip(const std::optional<PixelRect>& clip);
    // Every SDL draw the device makes, for measuring the drawing against the same calls made
    // directly. Rectangles and vertices are in SDL's coordinates (y down).
    struct DrawCall {
        enum class Kind { Fill = 0, Copy = 1, Triangles = 2 };
        Kind kind = Kind::Triangles;
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        int sdlBlend = 1;  // the SDL_BlendMode drawn with (opaque draws do not blend)
        std::uint8_t color[4] = {255, 255, 255, 255};
        int src[4] = {};
        float dst[4] = {};
        int flip = 0;
        std::vector<float> xy;           // Triangles: x, y per vertex
        std::vector<std::uint8_t> rgba;  // Triangles: r, g, b, a per vertex
        std::vector<float> uv;           // Triangles: u, v per vertex
        std::vector<std::int32_t> indices;
    };
    void SetRecorder(std::vector<DrawCall>* recorder) { _recorder = recorder; }
    // Upright quads as rectangle copies (on unless a measurement wants the triangles alone).
    void SetRectangleCopies(bool on) { _fastQuads = on; }
    // A translucent flat fill over a flat opaque colour is drawn as one opaque fill of the colour
    // the blend gives there (SDL's own result), which the software renderer fills many times
    // faster. On unless a measurement wants the blends.
    void SetPremixedFills(bool on) { _premix = on; }
    // Fills drawn premixed so far.
    [[nodiscard]] std::uint64_t PremixedFills() const { return _premixedFills; }
    // The rectangles the last drawn frame drew again (their union is its area).
    [[nodiscard]] const std::vector<PixelRect>& LastDrawnRects() const { return _drawnRects; }
    // While a whole-screen change lies over draws that stay the same (a fade over a page), the
    // pixels of those draws are kept once and copied back in the frames after, instead of being
    // drawn again; and draws hidden under an opaque fill that covers a rectangle are not drawn
    // there. On unless a measurement wants every draw.
    void SetKeptLayers(bool on) { _keepLayers = on; }
    // Draws skipped so far, as kept pixels copied back or hidden under an opaque fill.
    [[nodiscard]] std::uint64_t SkippedDraws() const { return _skippedDraws; }
    // A large translucent fill of whole pixels on the software renderer's own surface is blended
    // through a table of SDL's own results for each channel value (found by one small fill of
    // SDL's): the same pixels as SDL's blend, many times faster. On unless a measurement wants
    // SDL's blends.
    void SetTableFills(bool on) { _tableFills = on; }
    // Fills blended through a table so far.
    [[nodiscard]] std::uint64_t TableFills() const { return _tableFilled; }

    // Triangles; `texture` may be null (flat colour).
    void DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<std::int32_t>& indices, BlendMode blend);

    // A screen frame is recorded between BeginFrame and EndFrame and drawn at EndFrame: compared
    // with the frame drawn before, only the area where the two differ is drawn again (the rest
    // of the target keeps the last frame's pixels), and nothing at all when they are the same.
    void BeginFrame();
    struct FrameResult {
        bool drawn = false;
        PixelRect area;  // what was drawn again
    };
    // `full`: draws the whole frame whatever changed.
    FrameResult EndFrame(bool full);
    // The next frame is drawn whole (its target lost the last one's pixels).
    void ForgetFrame() { _previous.Clear(); }
    // `texture`'s pixels were replaced, or it was freed (its pointer may come back for another
    // picture): the next frame draws again every draw of it, in either frame, and nothing else
    // on its account.
    void NoteTextureChanged(SDL_Texture* texture);

    // The GPU/software copy of `texture`, uploaded on first use and again when its Revision moves.
    SDL_Texture* TextureFor(const std::shared_ptr<Texture2D>& texture);
    // Forgets uploads of textures that are gone or destroyed.
    void SweepTextures();
    // Starts a drawn frame; now and then forgets uploads and stretched copies no longer used.
    void NextFrame();
    [[nodiscard]] std::size_t CachedTextureCount() const { return _textures.size(); }
    [[nodiscard]] std::uint64_t TextureUploads() const { return _uploads; }

    // Pixels of the current target from (x, y) (bottom-left origin), bottom row first.
    bool ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out);

    enum class PresentScope { Changed = 0, Whole = 1 };
    // Window only: shows the frame letterboxed in the window; `Changed`: what was drawn since the
    // last present where the window keeps its pixels (the window surface), else all of it.
    void Present(PresentScope scope = PresentScope::Changed);
    // Window only: where the frame sits in the window (window pixels, y down).
    [[nodiscard]] PixelRect LetterboxRect() const;
    // The window's size in pixels (the frame's size headless).
    void OutputSize(int& width, int& height) const;
    // Shown through the window's surface rather than an accelerated renderer.
    [[nodiscard]] bool PresentsThroughSurface() const { return _throughSurface; }
    // Window pixels copied out by the last present.
    [[nodiscard]] std::int64_t LastPresentedPixels() const { return _presentedPixels; }

private:
    RenderDevice() = default;
    // One recorded draw; its vertices and indices live in the frame's arrays.
    struct Command {
        enum class Kind : std::uint8_t { Clear = 0, Triangles = 1 };
        Kind kind = Kind::Triangles;
        BlendMode blend = BlendMode::Alpha;
        bool clipped = false;
        PixelRect clip;
        PixelRect area;  // Clear: the area
        Color color;     // Clear: the colour
        SDL_Texture* texture = nullptr;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        PixelRect bounds;  // every pixel it may touch
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<std::int32_t> indices;
        bool valid = false;
        void Clear() {
            commands.clear();
            vertices.clear();
            indices.clear();
            valid = false;
        }
    };
    [[nodiscard]] bool SameCommand(const Frame& a, const Command& x, const Frame& b, const Command& y) const;
    void Execute(const Frame& frame, const Command& command, const PixelRect& area);
    void ClearNow(Color color, const PixelRect& area);
    void SetClipNow(const std::optional<PixelRect>& clip);
    void DrawTrianglesNow(SDL_Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                          const std::int32_t* indices, std::size_t indexCount, BlendMode blend);
    [[nodiscard]] bool IsOpaque(SDL_Texture* texture) const;
    // Areas of the frame target known to hold one opaque colour while a frame is drawn (SDL
    // coordinates, y down); a draw over part of one cuts it.
    struct FlatArea {
        int x0, y0, x1, y1;
        std::uint8_t rgba[4];
    };
    void ForgetFlat(int x0, int y0, int x1, int y1);
    void NoteFlat(int x0, int y0, int x1, int y1, const std::uint8_t rgba[4]);
    [[nodiscard]] const FlatArea* FlatUnder(int x0, int y0, int x1, int y1) const;
    // What SDL's blend of `over` onto the opaque `under` gives, found once by drawing it.
    bool Premixed(const std::uint8_t under[4], const std::uint8_t over[4], std::uint8_t out[4]);
    // Returns how many of the first draws are the same in both frames.
    std::size_t DirtyRects(std::vector<PixelRect>& rects) const;
    // The first draw of `frame` that shows in `rect`: the last one that covers it with an opaque
    // colour (a clear, an opaque flat fill of whole pixels), or the first.
    [[nodiscard]] std::size_t FirstShownIn(const Frame& frame, const PixelRect& rect) const;
    // The kept pixels of the first `_keptDraws` draws: taken from the target now, copied back into
    // `rect`.
    bool KeepLayer(std::size_t draws);
    void RestoreLayer(const PixelRect& rect);
    // Blends `rgba` over the surface's pixels from (x0, y0) to (x1, y1) (y down) by table; false
    // where SDL is to draw it.
    bool FillByTable(const std::uint8_t rgba[4], int mode, int x0, int y0, int x1, int y1);
    // Per channel (alpha, red, green, blue), what SDL's blend of `rgba` makes of each value.
    using BlendTable = std::array<std::array<std::uint8_t, 256>, 4>;
    const BlendTable* TableFor(const std::uint8_t rgba[4], int mode);
    bool CopyUprightQuads(SDL_Texture* texture, const Vertex* vertices, std::size_t vertexCount,
                          const std::int32_t* indices, std::size_t indexCount, BlendMode blend);
    // A picture drawn stretched on a steady screen is stretched once and then copied 1:1: the
    // software renderer blends unscaled copies many times faster than scaled ones.
    struct StretchKey {
        SDL_Texture* texture;
        int sx, sy, sw, sh, dw, dh;
        auto operator<=>(const StretchKey&) const = default;
    };
    struct Stretched {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        std::uint64_t revision = 0;
    };
    SDL_Texture* StretchedCopy(SDL_Texture* texture, const int src[4], int dw, int dh);
    void PresentSurface(PresentScope scope);
    void ForgetUpload(SDL_Texture* texture);

    struct CachedTexture {
        std::weak_ptr<Texture2D> source;
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless frame
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;  // window frame
    SDL_Texture* _offscreen = nullptr;
    SDL_Texture* _white = nullptr;  // flat colours draw it tinted
    int _offscreenWidth = 0;
    int _offscreenHeight = 0;
    int _width = 0;
    int _height = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
    std::map<const Texture2D*, CachedTexture> _textures;
    std::map<SDL_Texture*, const Texture2D*> _sources;  // uploads back to their pictures
    std::map<SDL_Texture*, bool> _opaque;               // uploads without a transparent pixel
    std::map<StretchKey, Stretched> _stretched;
    std::uint64_t _drawFrame = 0;
    std::uint64_t _uploads = 0;
    std::vector<SDL_Vertex> _scratch;
    std::vector<std::uint32_t> _upload;
    std::vector<DrawCall>* _recorder = nullptr;
    bool _fastQuads = true;
    bool _premix = true;
    bool _trackFlat = false;    // while EndFrame draws into the frame
    bool _flatHandled = false;  // the draw under way kept the flat areas up to date
    std::vector<FlatArea> _flat;
    std::optional<PixelRect> _clipNow;  // SDL's clip rectangle now, y down
    SDL_Surface* _mixSurface = nullptr;
    SDL_Renderer* _mixRenderer = nullptr;
    std::map<std::uint64_t, std::uint32_t> _mixed;
    std::uint64_t _premixedFills = 0;
    std::vector<PixelRect> _drawnRects;
    bool _recording = false;
    std::optional<PixelRect> _clip;  // while recording
    Frame _previous;
    Frame _next;
    bool _keepLayers = true;
    SDL_Texture* _kept = nullptr;  // the target's pixels after the first `_keptDraws` draws
    std::size_t _keptDraws = 0;    // 0: nothing kept
    std::uint64_t _skippedDraws = 0;
    bool _tableFills = true;
    std::uint64_t _tableFilled = 0;
    std::map<std::uint64_t, BlendTable> _tables;
    SDL_Surface* _rampSurface = nullptr;  // every channel value once, blended to find a table
    SDL_Renderer* _rampRenderer = nullptr;
    std::vector<SDL_Texture*> _changedTextures;  // since the last frame, sorted
    bool _throughSurface = false;
    SDL_Surface* _shownOn = nullptr;  // the window surface presented to last
    PixelRect _unpresented;           // drawn since the last present
    std::int64_t _presentedPixels = 0;
};

}  // namespace Engine
