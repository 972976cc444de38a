#include "UI/Graphic.h"

#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return Canvas::FindCanvasFor(GetGameObject());
}

Color Graphic::EffectiveColor() const {
    Color c = _color * _rendererColor;
    c.a *= CanvasGroup::GroupAlpha(GetGameObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    return true;
}

}  // namespace Engine
