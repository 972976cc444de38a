#pragma once

#include <memory>

#include "Base/ScreenVersion.h"
#include "Math/Rect.h"
#include "UI/Graphic.h"

namespace Engine {

class Texture2D;

// A texture (or the part of it in uvRect) drawn in the rectangle.
class RawImage : public Copyable<RawImage, Graphic> {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    Drawn<std::shared_ptr<Texture2D>> texture;
    // Normalised texture coordinates of the part shown.
    Drawn<Rect> uvRect{Rect{0.0f, 0.0f, 1.0f, 1.0f}};

    // Size = the shown part of the texture in pixels; anchors collapse to anchorMin.
    void SetNativeSize() override;
};

}  // namespace Engine
