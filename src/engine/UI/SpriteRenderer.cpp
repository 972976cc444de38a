#include "UI/SpriteRenderer.h"

#include "UI/SortingLayer.h"

namespace Engine {

int SpriteRenderer::sortingLayerValue() const {
    return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

}  // namespace Engine
