#pragma once

#include <memory>
#include <string>

#include "Assets/Sprite.h"
#include "Math/Vector.h"

namespace Zelvin::Game::Story::Default {

// One character of a row.
struct MemberParam {
    std::shared_ptr<Engine::Sprite> sprite;
    std::string spriteName;
    Engine::Vector3 offsetPosition;
    float offsetScale = 1.0F;
    int motion = 0;
    int position = 0;  // the column's slot, read by the game's controller only
};

// One character's effect.
struct MemberEffectParam {
    int animIdx = 0;  // 0 is none
    int positionOffset = 0;
    int position = 0;
};

}  // namespace Zelvin::Game::Story::Default
