#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Base/Result.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Text through SDL2_ttf with one face that has Japanese glyphs. A run of text in one size and
// style is rasterised once in white and kept as a texture; colour comes from the vertices, so
// the same run serves the text, its outline and its shadow. Runs unused for a while are dropped.
class TextRenderer {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels
        int height = 0;  // pixels: the face's line height at that size
        int ascent = 0;
    };

    // The font file: $CLIENT_FONT when set, else the first installed Japanese face we know of.
    // Empty when there is none.
    [[nodiscard]] static std::string FindFontFile();

    static Result<std::unique_ptr<TextRenderer>> Create(SDL_Renderer* renderer, std::string fontFile = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    [[nodiscard]] const std::string& FontFile() const { return _fontFile; }

    // The rasterised run (cached); a run with no texture for empty text or a failure.
    const Run& Get(std::string_view text, int pixelSize, bool bold, bool italic);
    // Horizontal advance of one code point at `pixelSize`, in pixels.
    [[nodiscard]] float Advance(char32_t codePoint, int pixelSize, bool bold);

    // Starts a frame: runs unused for `keepFrames` frames are released.
    void NextFrame(int keepFrames = 120);
    [[nodiscard]] std::uint64_t Rasterisations() const { return _rasterisations; }
    // The textures of the runs freed since the last call.
    [[nodiscard]] std::vector<SDL_Texture*> TakeFreedTextures() { return std::exchange(_freed, {}); }
    [[nodiscard]] std::size_t CachedRuns() const { return _runs.size(); }

private:
    TextRenderer() = default;
    TTF_Font* FontAt(int pixelSize);

    struct Entry {
        Run run;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int>;  // text, size, style bits

    SDL_Renderer* _renderer = nullptr;
    std::string _fontFile;
    std::shared_ptr<const std::vector<char>> _fontData;  // the file's bytes, which the open faces read
    std::map<int, TTF_Font*> _fonts;
    std::map<Key, Entry, std::less<>> _runs;
    std::map<std::tuple<char32_t, int, bool>, float> _advances;
    std::uint64_t _frame = 0;
    std::uint64_t _rasterisations = 0;
    std::vector<SDL_Texture*> _freed;
    Run _empty;
};

}  // namespace Engine
