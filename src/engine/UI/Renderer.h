#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Base/ScreenVersion.h"
#include "Core/Behaviour.h"
#include "UI/Bounds.h"

namespace Engine {

class Material;

// Something drawn in the world (outside canvases) by the cameras that see its object's layer.
// Renderers draw by sorting layer, then sorting order, then creation order.
class Renderer : public Behaviour {
public:
    Drawn<std::string> sortingLayerName{std::string("Default")};
    Drawn<int> sortingOrder{0};
    // Shared: changing it changes every renderer that uses it.
    Drawn<std::shared_ptr<Material>> material;

    [[nodiscard]] int SortingLayerValue() const;
    // The world-space box around what it draws; a point at the object's position when it draws
    // nothing.
    [[nodiscard]] virtual Bounds GetBounds() const;

    // Enabled renderers of active objects, in the order they were enabled.
    [[nodiscard]] static std::vector<Renderer*> EnabledRenderers();

protected:
    Renderer() = default;
    Renderer(const Renderer& other) = default;
    ~Renderer() override;
    void OnEnable() override;
    void OnDisable() override;
    // The box around the local-space box (lo, hi) placed by the object's transform.
    [[nodiscard]] Bounds WorldBounds(Vector3 lo, Vector3 hi) const;
};

}  // namespace Engine
