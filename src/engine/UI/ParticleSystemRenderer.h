#pragma once

#include "UI/Renderer.h"

namespace Engine {

// Draws the alive particles of the ParticleSystem on its object as squares textured with the
// material's main texture, tinted by the material colour and the particle's colour.
class ParticleSystemRenderer : public Copyable<ParticleSystemRenderer, Renderer> {
public:
    [[nodiscard]] Bounds GetBounds() const override;
};

}  // namespace Engine
