/*
 * Resizes its own rectangle, one axis at a time, to the min or preferred size that LayoutUtility
 * reports for it, while registered with LayoutRebuilder.
 */
#include "UI/ContentSizeFitter.h"

#include "Core/RectTransform.h"
#include "UI/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = GetRectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    Rect r = rt->GetRect();
    float current = axis == 0 ? r.width : r.height;
    // The current size is part of the hash, so a resize from elsewhere changes the inputs even
    // when mode and target stay the same.
    Detail::InputHash inputs;
    inputs.Add(static_cast<double>(mode));
    inputs.Add(size);
    inputs.Add(current);
    if (!_inputs.ShouldDrive(axis, inputs.Value())) return;
    rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable() {
    _inputs.Invalidate();
    LayoutRebuilder::Register(this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

}  // namespace Engine
