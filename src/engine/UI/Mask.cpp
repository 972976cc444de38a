#include "UI/Mask.h"

#include "Core/GameObject.h"
#include "UI/Graphic.h"
#include "UI/RectTransformUtility.h"

namespace Engine {

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return IsActive() && graphic();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    if (!IsActive() || !rt) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace Engine
