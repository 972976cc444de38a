/*
 * Bounds the particles alive at the system's current time, so the box changes as they come and go,
 * and falls back to the base bounds when there are none.
 */
#include "UI/ParticleSystemRenderer.h"

#include <algorithm>

#include "Core/GameObject.h"
#include "UI/ParticleSystem.h"

namespace Engine {

Bounds ParticleSystemRenderer::GetBounds() const {
    auto* system = GetGameObject()->GetComponent<ParticleSystem>();
    if (!system) return Renderer::GetBounds();
    auto alive = system->AliveParticles();
    if (alive.empty()) return Renderer::GetBounds();
    Vector3 lo = alive.front()->position;
    Vector3 hi = lo;
    for (const auto* p : alive) {
        // Size is the full side: 2 at x 3 spans 2 to 4. The squares have no depth, so z takes no
        // margin.
        const float half = p->size * 0.5f;
        lo = {std::min(lo.x, p->position.x - half), std::min(lo.y, p->position.y - half),
              std::min(lo.z, p->position.z)};
        hi = {std::max(hi.x, p->position.x + half), std::max(hi.y, p->position.y + half),
              std::max(hi.z, p->position.z)};
    }
    return WorldBounds(lo, hi);
}

}  // namespace Engine
