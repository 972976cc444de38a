#pragma once

#include "UI/Shadow.h"

namespace Engine {

// Four shadows around the graphic, one per diagonal, at effectDistance.
class Outline : public Copyable<Outline, Shadow> {
public:
    Outline() = default;
    Outline(const Outline& other) = default;
};

}  // namespace Engine
