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

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    if (!IsActive() || !rt) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local))
        return false;
    Rect r = rt->GetRect();
    Rect inner =
        Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return inner.Contains(local);
}

}  // namespace Engine
