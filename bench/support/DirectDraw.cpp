/*
 * Captures the draw calls of one full redraw and issues them again straight through SDL.
 * RecordFullFrame lends its call list to the render device for the length of RedrawAll, and Replay
 * walks that list in order. The renderer and the textures are plain pointers borrowed from the
 * engine, so both must still exist when Replay runs.
 */
#include "DirectDraw.h"

#include <SDL.h>

#include "Render/RenderSystem.h"

namespace Bench {

DirectDraw DirectDraw::RecordFullFrame() {
    DirectDraw out;
    Engine::RenderDevice* device = Engine::RenderSystem::Device();
    // Without a device the result has no calls and a null renderer, which Replay takes as nothing
    // to draw.
    if (!device) return out;
    out._renderer = device->Sdl();
    device->SetRecorder(&out._calls);
    Engine::RenderSystem::RedrawAll();
    // The device holds a pointer to this object's list, so it must be detached before returning;
    // later frames would otherwise still be written there.
    device->SetRecorder(nullptr);
    return out;
}

void DirectDraw::Replay() const {
    using Kind = Engine::RenderDevice::DrawCall::Kind;
    SDL_Renderer* sdl = _renderer;
    if (!sdl) return;
    // Keeps its capacity between calls, so repeated replays do not allocate vertex memory again
    // once it has grown.
    thread_local std::vector<SDL_Vertex> vertices;
    // A clip rectangle left by earlier drawing would cut off the replayed calls.
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const auto& c : _calls) {
        const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
        const auto blend = static_cast<SDL_BlendMode>(c.sdlBlend);
        switch (c.kind) {
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(sdl, blend);
                SDL_SetRenderDrawColor(sdl, c.color[0], c.color[1], c.color[2], c.color[3]);
                SDL_RenderFillRectF(sdl, &dst);
                break;
            case Kind::Copy: {
                const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
                // Blend mode and tint are stored on the texture itself, so they are set for every
                // copy; the same texture may come with another colour in the next call.
                SDL_SetTextureBlendMode(c.texture, blend);
                SDL_SetTextureColorMod(c.texture, c.color[0], c.color[1], c.color[2]);
                SDL_SetTextureAlphaMod(c.texture, c.color[3]);
                SDL_RenderCopyExF(sdl, c.texture, &src, &dst, 0.0, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
                break;
            }
            case Kind::Triangles: {
                vertices.clear();
                // The arrays are flat, with two floats per vertex in xy and uv and four in rgba:
                // vertex 3 reads xy 6 and 7, uv 6 and 7, and rgba 12 to 15.
                for (std::size_t v = 0; v < c.xy.size() / 2; ++v)
                    vertices.push_back(
                        {{c.xy[v * 2], c.xy[v * 2 + 1]},
                         {c.rgba[v * 4], c.rgba[v * 4 + 1], c.rgba[v * 4 + 2], c.rgba[v * 4 + 3]},
                         {c.uv[v * 2], c.uv[v * 2 + 1]}});
                SDL_SetTextureBlendMode(c.texture, blend);
                // The colour travels in the vertices here, so this clears any tint an earlier Copy
                // left on the texture.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_RenderGeometry(sdl, c.texture, vertices.data(), static_cast<int>(vertices.size()),
                                   c.indices.data(), static_cast<int>(c.indices.size()));
                break;
            }
        }
    }
}

}  // namespace Bench
