/*
 * Checks that a mesh's arrays agree with one another, and turns its local vertices into world
 * bounds.
 */
#include "UI/MeshRenderer.h"

#include <algorithm>

namespace Engine {

bool Mesh::IsValid() const {
    if (uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    if (triangles.size() % 3 != 0) return false;
    const auto count = static_cast<std::int32_t>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(),
                       [count](std::int32_t i) { return i >= 0 && i < count; });
}

Bounds MeshRenderer::GetBounds() const {
    // front() needs at least one vertex.
    if (mesh.vertices.empty()) return Renderer::GetBounds();
    // Starting from a vertex rather than an empty box keeps the local origin out of the bounds.
    Bounds local = Bounds::FromPoint(mesh.vertices.front());
    for (const auto& v : mesh.vertices)
        local.Encapsulate(v);
    return WorldBounds(local.min, local.max);
}

}  // namespace Engine
