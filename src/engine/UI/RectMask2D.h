#pragma once

#include "Base/ScreenVersion.h"
#include "Math/Vector.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Camera;

// Clips this object and everything below it to its rectangle (less padding), no graphic needed.
class RectMask2D : public Copyable<RectMask2D, UIBehaviour> {
public:
    RectMask2D() : Copyable(KIND_RECT_MASK) {}
    RectMask2D(const RectMask2D& other) = default;

    // Inset from the left, bottom, right and top edges.
    Drawn<Vector4> padding;

    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace Engine
