/*
 * Ties a mask's effect to its active state and graphic, and tests screen points against its
 * rectangle.
 */
#include "UI/Mask.h"

#include "Core/GameObject.h"
#include "UI/Graphic.h"
#include "UI/RectTransformUtility.h"

namespace Engine {

Graphic* Mask::GetGraphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return IsActive() && GetGraphic();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = GetRectTransform();
    // An inactive mask must not block raycasts, so it accepts any point.
    if (!IsActive() || !rt) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace Engine
