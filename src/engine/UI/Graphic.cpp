/*
 * Resolves what a canvas graphic takes from its surroundings, its canvas and group alpha, and
 * gives defaults that subclasses may override for texture and hit shape.
 */
#include "UI/Graphic.h"

#include "Assets/Material.h"
#include "Assets/Texture2D.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return Canvas::FindCanvasFor(GetGameObject());
}

Color Graphic::EffectiveColor() const {
    Color c = TintedColor();
    c.a *= CanvasGroup::GroupAlpha(GetGameObject());
    return c;
}

std::shared_ptr<Texture2D> Graphic::CanvasMeshTexture(const Material* subMaterial) const {
    const Material* m = subMaterial ? subMaterial : material.Get().get();
    return m ? m->MainTexture() : nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    // Accepts the whole rectangle, which Visit has already tested.
    return true;
}

}  // namespace Engine
