/*
 * Describes a picture as a rectangle within a shared texture, without copying pixels. Create() is
 * the way in, since the constructor is private; afterwards the geometry has no setters, and
 * release drops only the texture.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Assets/Asset.h"
#include "Assets/Texture2D.h"
#include "Math/Rect.h"
#include "Math/Vector.h"

namespace Engine {

// A region of a texture: the rect in texture pixels, the pivot normalised to the rect, and the
// border (left, bottom, right, top, in pixels) that a sliced image keeps unstretched.
class Sprite final : public Asset {
public:
    static constexpr AssetKind KIND = AssetKind::Sprite;
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    // Neither the rect nor the border is checked against the texture here, so callers must pass
    // values that fit it. A border left out is value-initialised.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT,
                                          std::string name = {}, Vector4 border = {}) {
        // Plain new is used because std::make_shared cannot reach the private constructor.
        auto sprite = std::shared_ptr<Sprite>(
            new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name)));
        sprite->_border = border;
        return sprite;
    }

    [[nodiscard]] const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    // The type is written Engine::Rect since this method's name hides it inside the class.
    [[nodiscard]] Engine::Rect Rect() const { return _rect; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    [[nodiscard]] Vector4 Border() const { return _border; }

private:
    Sprite(std::shared_ptr<Texture2D> texture, Engine::Rect rect, Vector2 pivot, float pixelsPerUnit,
           std::string name)
        : Asset(KIND, std::move(name)),
          _texture(std::move(texture)),
          _rect(rect),
          _pivot(pivot),
          _pixelsPerUnit(pixelsPerUnit) {}
    // Gives up this sprite's reference only; the texture lives on while others hold it. Texture()
    // is null from here on.
    void ReleaseData() override { _texture.reset(); }

    std::shared_ptr<Texture2D> _texture;
    Engine::Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border{};
};

}  // namespace Engine
