#pragma once

#include <memory>

#include "Base/ScreenVersion.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/UIBehaviour.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class Texture2D;
struct Mesh;

// Something drawn on a canvas. Only graphics with raycastTarget are hit by the event system.
class Graphic : public UIBehaviour {
public:
    Graphic(const Graphic& other) = default;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    // The renderer's tint, set by selectable transitions and toggles; multiplies color when drawn.
    [[nodiscard]] Color RendererColor() const { return _rendererColor; }
    void SetRendererColor(Color color) { Change(_rendererColor, color); }
    void SetRendererAlpha(float alpha) { Change(_rendererColor.a, alpha); }

    bool raycastTarget = true;
    // Clipped by Mask and RectMask2D above it.
    Drawn<bool> maskable{true};
    Drawn<std::shared_ptr<Material>> material;

    // The nearest enabled canvas at or above this object.
    [[nodiscard]] Canvas* GetCanvas() const;
    // color x renderer tint, alpha also times the canvas groups above.
    [[nodiscard]] Color EffectiveColor() const;
    // color x renderer tint, without the groups (a walk down the tree knows their alpha).
    [[nodiscard]] Color TintedColor() const { return _color * _rendererColor; }

    // A further test after the rectangle test of a raycast.
    [[nodiscard]] virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Resizes the rectangle to the content's own size (sprite or texture); others keep their size.
    virtual void SetNativeSize() {}

    // A graphic that draws its own triangles (a figure): the mesh in the object's local units,
    // one sub-mesh per material. Null for the others.
    [[nodiscard]] virtual const Mesh* CanvasMesh() const { return nullptr; }
    // The picture a sub-mesh of CanvasMesh draws with: its material's main texture.
    [[nodiscard]] virtual std::shared_ptr<Texture2D> CanvasMeshTexture(const Material* subMaterial) const;

    // The material (or its colours) changed: the screen is drawn again.
    void SetMaterialDirty() {
        _materialDirty = true;
        ScreenVersion::Bump();
    }
    [[nodiscard]] bool IsMaterialDirty() const { return _materialDirty; }
    void ClearMaterialDirty() { _materialDirty = false; }

protected:
    Graphic() : UIBehaviour(KIND_GRAPHIC) {}
    explicit Graphic(Color color) : UIBehaviour(KIND_GRAPHIC), _color(color) {}

    template <class T>
    static void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ScreenVersion::Bump();
    }

private:
    Color _color = Color::white();
    Color _rendererColor = Color::white();
    bool _materialDirty = false;
};

}  // namespace Engine
