#pragma once

#include <memory>

#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Camera;
class Canvas;
class Material;

// Something drawn on a canvas. Only graphics with raycastTarget are hit by the event system.
class Graphic : public UIBehaviour {
public:
    Graphic(const Graphic& other) = default;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The renderer's tint, set by selectable transitions and toggles; multiplies color when drawn.
    [[nodiscard]] Color RendererColor() const { return _rendererColor; }
    void SetRendererColor(Color color) { _rendererColor = color; }
    void SetRendererAlpha(float alpha) { _rendererColor.a = alpha; }

    bool raycastTarget = true;
    // Clipped by Mask and RectMask2D above it.
    bool maskable = true;
    std::shared_ptr<Material> material;

    // The nearest enabled canvas at or above this object.
    [[nodiscard]] Canvas* GetCanvas() const;
    // color x renderer tint, alpha also times the canvas groups above.
    [[nodiscard]] Color EffectiveColor() const;

    // A further test after the rectangle test of a raycast.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Resizes the rectangle to the content's own size (sprite or texture); others keep their size.
    virtual void SetNativeSize() {}

    // The renderer redraws every frame; this flag only tells it the material (or its colours) changed.
    void SetMaterialDirty() { _materialDirty = true; }
    [[nodiscard]] bool IsMaterialDirty() const { return _materialDirty; }
    void ClearMaterialDirty() { _materialDirty = false; }

protected:
    Graphic() : UIBehaviour(KIND_GRAPHIC) {}
    explicit Graphic(Color color) : UIBehaviour(KIND_GRAPHIC), _color(color) {}

private:
    Color _color = Color::white();
    Color _rendererColor = Color::white();
    bool _materialDirty = false;
};

}  // namespace Engine
