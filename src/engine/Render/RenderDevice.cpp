#include "Render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Assets/Texture2D.h"

namespace Engine {
namespace {

enum class DeviceError { SdlFailed = 1 };

Error SdlError(const std::string& what) {
    return Error::From(DeviceError::SdlFailed, what + ": " + SDL_GetError());
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_BlendMode SdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void InitVideo() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x);
    const int y0 = std::max(y, o.y);
    const int x1 = std::min(x + width, o.x + o.width);
    const int y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Result<std::unique_ptr<RenderDevice>> RenderDevice::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0)
        return Error::From(DeviceError::SdlFailed, "the screen size must be positive");
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    // The software renderer needs no video driver.
    device->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!device->_surface) return SdlError("creating the frame surface");
    device->_renderer = SDL_CreateSoftwareRenderer(device->_surface);
    if (!device->_renderer) return SdlError("creating the software renderer");
    device->_width = device->_targetWidth = width;
    device->_height = device->_targetHeight = height;
    return device;
}

Result<std::unique_ptr<RenderDevice>> RenderDevice::CreateForWindow(SDL_Window* window, int width,
                                                                    int height) {
    InitVideo();
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->_window = window;
    device->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!device->_renderer) device->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!device->_renderer) return SdlError("creating the window's renderer");
    device->_frame =
        SDL_CreateTexture(device->_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!device->_frame) return SdlError("creating the frame texture");
    SDL_SetTextureBlendMode(device->_frame, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(device->_renderer, device->_frame);
    device->_width = device->_targetWidth = width;
    device->_height = device->_targetHeight = height;
    return device;
}

RenderDevice::~RenderDevice() {
    for (auto& [key, entry] : _textures)
        SDL_DestroyTexture(entry.texture);
    if (_offscreen) SDL_DestroyTexture(_offscreen);
    if (_white) SDL_DestroyTexture(_white);
    if (_frame) SDL_DestroyTexture(_frame);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

bool RenderDevice::BeginOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!_offscreen || _offscreenWidth != width || _offscreenHeight != height) {
        if (_offscreen) SDL_DestroyTexture(_offscreen);
        _offscreen =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!_offscreen) return false;
        _offscreenWidth = width;
        _offscreenHeight = height;
    }
    if (SDL_SetRenderTarget(_renderer, _offscreen) != 0) return false;
    _targetWidth = width;
    _targetHeight = height;
    return true;
}

void RenderDevice::EndOffscreen() {
    SDL_SetRenderTarget(_renderer, _frame);  // null: the surface itself
    _targetWidth = _width;
    _targetHeight = _height;
}

void RenderDevice::Clear(Color color, const PixelRect& area) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_Rect r{area.x, _targetHeight - (area.y + area.height), area.width, area.height};
    SDL_RenderFillRect(_renderer, &r);
}

void RenderDevice::SetClip(const std::optional<PixelRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // SDL treats an empty clip rect as "no clip": keep one pixel outside the target instead.
    SDL_Rect r = clip->Empty()
                     ? SDL_Rect{-2, -2, 1, 1}
                     : SDL_Rect{clip->x, _targetHeight - (clip->y + clip->height), clip->width, clip->height};
    SDL_RenderSetClipRect(_renderer, &r);
}

void RenderDevice::DrawTriangles(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                                 const std::vector<std::int32_t>& indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    _scratch.resize(vertices.size());
    const auto h = static_cast<float>(_targetHeight);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _scratch[i] = SDL_Vertex{{v.position.x, h - v.position.y},
                                 {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                 {v.uv.x, v.uv.y}};
    }
    if (!texture) {
        if (!_white) {
            _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
            const std::uint32_t white = 0xFFFFFFFFu;
            SDL_UpdateTexture(_white, nullptr, &white, 4);
        }
        texture = _white;
    }
    SDL_SetTextureBlendMode(texture, SdlBlend(blend));
    if (_recorder) _recorder->push_back({texture, vertices, indices, blend});
    SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

SDL_Texture* RenderDevice::TextureFor(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->IsDestroyed() || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
    auto& entry = _textures[texture.get()];
    // A freed texture's address may come back as a new one.
    if (entry.texture && entry.source.lock() != texture) {
        SDL_DestroyTexture(entry.texture);
        entry = {};
    }
    if (entry.texture && entry.revision == texture->Revision()) return entry.texture;
    if (entry.texture && (entry.width != texture->Width() || entry.height != texture->Height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture->Width(), texture->Height());
        if (!entry.texture) {
            _textures.erase(texture.get());
            return nullptr;
        }
        entry.width = texture->Width();
        entry.height = texture->Height();
    }
    // Rows go up bottom-first, so texture v (up from the bottom row) is SDL's row order as is.
    SDL_UpdateTexture(entry.texture, nullptr, texture->GetPixels32().data(), texture->Width() * 4);
    entry.source = texture;
    entry.revision = texture->Revision();
    ++_uploads;
    return entry.texture;
}

void RenderDevice::SweepTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        auto source = it->second.source.lock();
        if (!source || source->IsDestroyed()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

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
        Color32* dst = out.data() + static_cast<std::size_t>(inside.y - y + row) * width + (inside.x - x);
        std::copy(src, src + inside.width, dst);
    }
    return true;
}

PixelRect RenderDevice::LetterboxRect() const {
    int ww = _width;
    int wh = _height;
    if (_window) SDL_GetRendererOutputSize(_renderer, &ww, &wh);
    const float scale = std::min(static_cast<float>(ww) / _width, static_cast<float>(wh) / _height);
    const int w = static_cast<int>(std::lround(_width * scale));
    const int h = static_cast<int>(std::lround(_height * scale));
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

void RenderDevice::Present() {
    if (!_window) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const PixelRect box = LetterboxRect();
    SDL_Rect dst{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(_renderer, _frame, nullptr, &dst);
    SDL_RenderPresent(_renderer);
    SDL_SetRenderTarget(_renderer, _frame);
}

}  // namespace Engine
