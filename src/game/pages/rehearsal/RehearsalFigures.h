#pragma once

#include "ui/FacadeBundles.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Page::Rehearsal {

// The bundle's figure name for the SD skeleton.
inline constexpr const char* FIGURE_SKELETON = "sd_figure";

// A copy of the base SD figure of the loaded bundle under `parent`, scaled (s, s, 0) and drawn at
// `orderInLayer`; none when the bundle holds no figure. Its textures are not set yet.
Engine::GameObject* MakeRehearsalFigure(const FacadeBundles::Data& data, Engine::Transform* parent,
                                        float scale, int orderInLayer);

}  // namespace Page::Rehearsal
