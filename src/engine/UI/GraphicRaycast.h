#pragma once

#include <vector>

#include "Math/Vector.h"
#include "UI/PointerEventData.h"

namespace Engine::Detail {

// Every raycast-target graphic under `screenPoint`, topmost first. Order: overlay canvases above
// camera canvases; camera canvases by camera depth; then, for overlay canvases, sorting order and
// then sorting layer, for the others sorting layer then order (root canvas, or a nested canvas
// with override sorting); then hierarchy order, the later drawn first. Inactive objects, disabled
// graphics and canvases, graphics under a canvas group that blocks no raycasts, and points outside
// an enabled Mask or RectMask2D above the graphic (or on it) do not hit.
void RaycastGraphics(Vector2 screenPoint, std::vector<RaycastResult>& results);

}  // namespace Engine::Detail
