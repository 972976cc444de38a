#include "UI/Renderer.h"

#include "Core/Transform.h"
#include "UI/SortingLayer.h"

namespace Engine {

int Renderer::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

Bounds Renderer::bounds() const {
    return Bounds::FromPoint(transform()->Position());
}

Bounds Renderer::WorldBounds(Vector3 lo, Vector3 hi) const {
    const Transform* t = transform();
    Bounds box = Bounds::FromPoint(t->TransformPoint(lo));
    for (int i = 1; i < 8; ++i) {
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        box.Encapsulate(t->TransformPoint(corner));
    }
    return box;
}

}  // namespace Engine
