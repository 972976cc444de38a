/*
 * Tests whether a screen point falls inside the padded rectangle, after projecting it onto the
 * rectangle's plane.
 */
#include "UI/RectMask2D.h"

#include "Core/RectTransform.h"
#include "UI/RectTransformUtility.h"

namespace Engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = GetRectTransform();
    // An inactive mask clips nothing, so it must let the point through.
    if (!IsActive() || !rt) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local))
        return false;
    Rect r = rt->GetRect();
    Rect inner = Rect::MinMax(r.xMin() + padding->x, r.yMin() + padding->y, r.xMax() - padding->z,
                              r.yMax() - padding->w);
    return inner.Contains(local);
}

}  // namespace Engine
