#pragma once

#include "Base/ScreenVersion.h"
#include "Math/Vector.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Camera;
class Graphic;

// Clips this object and everything below it to the shape of its graphic (drawn only with
// showMaskGraphic). Raycasts outside the rectangle miss the clipped objects.
class Mask : public Copyable<Mask, UIBehaviour> {
public:
    Mask() : Copyable(KIND_MASK) {}
    Mask(const Mask& other) = default;

    Drawn<bool> showMaskGraphic{true};

    [[nodiscard]] Graphic* GetGraphic() const;
    [[nodiscard]] bool MaskEnabled() const;
    [[nodiscard]] bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace Engine
