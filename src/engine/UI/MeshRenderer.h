#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/Renderer.h"

namespace Engine {

// Triangles in local units, textured with the material's main texture. Whoever builds the mesh
// (a skeleton figure) rewrites it when it changes.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    // One per vertex, or empty for white.
    std::vector<Color> colors;
    // Three vertex indices per triangle.
    std::vector<std::int32_t> triangles;
    // Runs of triangles drawn with their own material (a figure over several atlas pages). Empty:
    // every triangle with the renderer's material.
    struct SubMesh {
        std::shared_ptr<Material> material;
        std::int32_t start = 0;  // first index into triangles
        std::int32_t count = 0;  // indices
    };
    std::vector<SubMesh> subMeshes;

    [[nodiscard]] bool IsValid() const;
};

class MeshRenderer : public Copyable<MeshRenderer, Renderer> {
public:
    Mesh mesh;

    // The box around the mesh's vertices.
    [[nodiscard]] Bounds GetBounds() const override;
};

}  // namespace Engine
