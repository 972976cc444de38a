#pragma once

#include "Base/ScreenVersion.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/UIBehaviour.h"

namespace Engine {

// A copy of the graphic drawn behind it, offset by effectDistance.
class Shadow : public Copyable<Shadow, UIBehaviour> {
public:
    Shadow() = default;
    Shadow(const Shadow& other) = default;

    Drawn<Color> effectColor{Color{0.0f, 0.0f, 0.0f, 0.5f}};
    Drawn<Vector2> effectDistance{Vector2{1.0f, -1.0f}};
    // The effect's alpha is multiplied by the graphic's.
    bool useGraphicAlpha = true;
};

}  // namespace Engine
